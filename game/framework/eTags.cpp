#include "framework/eTags.h"
