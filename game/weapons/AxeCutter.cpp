/*
 * Registers the component; its behaviour comes from CutterThrowable.
 */
#include "weapons/AxeCutter.h"

ENGINE_REGISTER_COMPONENT(AxeCutter)
