/*
 * Fills the function table in list order and stops at the first name the loader cannot resolve.
 */
#include "engine/render/GlFunctions.h"

namespace engine {

const char* GlFunctions::Load(Loader i_Loader) {
#define ENGINE_GL_LOAD(type, name)                                        \
    name = reinterpret_cast<type>(i_Loader("gl" #name));                  \
    if (!name) return "gl" #name;
    ENGINE_GL_FUNCTIONS(ENGINE_GL_LOAD)
#undef ENGINE_GL_LOAD
    return nullptr;
}

}  // namespace engine
