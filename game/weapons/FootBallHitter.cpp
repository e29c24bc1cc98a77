/*
 * Registers the component; its behaviour is all inherited from HitterThrowable.
 */
#include "weapons/FootBallHitter.h"

ENGINE_REGISTER_COMPONENT(FootBallHitter)
