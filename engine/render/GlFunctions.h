/*
 * Defines a table of OpenGL function pointers from a single list. The list macro takes another
 * macro and applies it to each type and name pair; the struct uses it to declare the members, and
 * Load uses it to fill them. Because both come from the same list, a function cannot be declared
 * without also being loaded. The table is usable only after Load has returned null, and the
 * context must be current when Load runs.
 */
#pragma once
// OpenGL 3.3 core entry points, loaded at run time from the current context. Internal to the
// window backend: include only from its .cpp files, never from a public header.
#include <GL/glcorearb.h>

namespace engine {

// To use another GL function, add one line here. The name must be the GL name without its "gl"
// prefix, since Load joins the two: Viewport is looked up as "glViewport". The type must be the
// matching one from glcorearb.h, because Load casts the pointer without any check and a wrong
// signature would show up only when called. Each entry is required, so adding a function newer
// than 3.3 would turn away contexts that offer just 3.3. Every line but the last needs its
// trailing backslash.
#define ENGINE_GL_FUNCTIONS(X)                                           \
    X(PFNGLGETSTRINGPROC, GetString)                                     \
    X(PFNGLGETINTEGERVPROC, GetIntegerv)                                 \
    X(PFNGLGETERRORPROC, GetError)                                       \
    X(PFNGLVIEWPORTPROC, Viewport)                                       \
    X(PFNGLSCISSORPROC, Scissor)                                         \
    X(PFNGLCLEARCOLORPROC, ClearColor)                                   \
    X(PFNGLCLEARDEPTHPROC, ClearDepth)                                   \
    X(PFNGLCLEARPROC, Clear)                                             \
    X(PFNGLENABLEPROC, Enable)                                           \
    X(PFNGLDISABLEPROC, Disable)                                         \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)                     \
    X(PFNGLDEPTHMASKPROC, DepthMask)                                     \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                                     \
    X(PFNGLCULLFACEPROC, CullFace)                                       \
    X(PFNGLFRONTFACEPROC, FrontFace)                                     \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                                 \
    X(PFNGLREADBUFFERPROC, ReadBuffer)                                   \
    X(PFNGLREADPIXELSPROC, ReadPixels)                                   \
    X(PFNGLGENTEXTURESPROC, GenTextures)                                 \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                           \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                                 \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                             \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                   \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                             \
    X(PFNGLTEXPARAMETERIVPROC, TexParameteriv)                           \
    X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap)                           \
    X(PFNGLGENSAMPLERSPROC, GenSamplers)                                 \
    X(PFNGLDELETESAMPLERSPROC, DeleteSamplers)                           \
    X(PFNGLBINDSAMPLERPROC, BindSampler)                                 \
    X(PFNGLSAMPLERPARAMETERIPROC, SamplerParameteri)                     \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                                   \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                             \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                                   \
    X(PFNGLBUFFERDATAPROC, BufferData)                                   \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                             \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                         \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                   \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                         \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)         \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                 \
    X(PFNGLVERTEXATTRIB3FPROC, VertexAttrib3f)                           \
    X(PFNGLVERTEXATTRIB4FPROC, VertexAttrib4f)                           \
    X(PFNGLCREATESHADERPROC, CreateShader)                               \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                               \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                             \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                                 \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                       \
    X(PFNGLDELETESHADERPROC, DeleteShader)                               \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                             \
    X(PFNGLATTACHSHADERPROC, AttachShader)                               \
    X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)                   \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                                 \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                               \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                     \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                             \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                                   \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                   \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                                     \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                                     \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                                     \
    X(PFNGLUNIFORM3FPROC, Uniform3f)                                     \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                                     \
    X(PFNGLUNIFORMMATRIX3FVPROC, UniformMatrix3fv)                       \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                       \
    X(PFNGLDRAWELEMENTSPROC, DrawElements)

// Members carry the GL names, so a call reads gl.Clear(...) where plain GL has glClear(...). A
// failed Load leaves the entries after the missing one null, so the table must not be used then.
// On Windows the pointers can depend on the context they were loaded from, so each context should
// have its own table.
struct GlFunctions {
// Expands each list entry to a null pointer member; for example the Clear entry becomes
// PFNGLCLEARPROC Clear = nullptr. The helper macro is undefined again right after use, so that it
// does not leak into files including this header.
#define ENGINE_GL_DECLARE(type, name) type name = nullptr;
    ENGINE_GL_FUNCTIONS(ENGINE_GL_DECLARE)
#undef ENGINE_GL_DECLARE

    using Loader = void* (*)(const char*);
    // Loads every entry point; the name of the first one missing, or null when all were found.
    const char* Load(Loader i_Loader);
};

}  // namespace engine
