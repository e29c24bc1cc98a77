/*
 * Draws a scene and an optional 2D overlay into the current OpenGL context. RenderFrame orders the
 * enabled cameras and hands each to Impl::RenderCamera, which filters by layer, then draws opaque
 * meshes, their outlines, blended meshes, and finally ribbons and particles; RenderOverlay goes on
 * top. Meshes and textures are uploaded on first use and again when their version changes, while
 * dynamic geometry and the overlay are streamed each frame. GL state such as the bound program,
 * depth mask and blend mode carries over between steps, so the order of calls matters.
 */
#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

#include "engine/platform/DeviceError.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/GlFunctions.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// The attribute locations must match those set up in Upload and MakeStream. For an outline, the
// projected normal is scaled by the viewport so that its direction is measured in pixels. After
// the divide by w the view spans 2 units, so the offset is 2 * pixels / viewport, times clip.w to
// cancel that divide: 2 pixels on an 800-pixel width shift the vertex by 0.005. A normal with
// almost no length on screen gives no direction, so its vertex stays put.
const char* kSceneVertex = R"(#version 330 core
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in vec3 a_OutlineNormal;
uniform mat4 u_Model;
uniform mat3 u_NormalMatrix;
uniform mat4 u_View;
uniform mat4 u_Proj;
uniform vec4 u_UvScaleOffset;
uniform float u_OutlinePixels;
uniform vec2 u_Viewport;
out vec3 v_WorldPos;
out vec3 v_Normal;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    v_WorldPos = world.xyz;
    v_Normal = u_NormalMatrix * a_Normal;
    v_Uv = a_Uv * u_UvScaleOffset.xy + u_UvScaleOffset.zw;
    v_Color = a_Color;
    vec4 clip = u_Proj * (u_View * world);
    if (u_OutlinePixels > 0.0) {
        // The hull grows along the smoothed normal by a fixed width on screen.
        vec3 n = mat3(u_View) * normalize(u_NormalMatrix * a_OutlineNormal);
        vec2 dir = (u_Proj * vec4(n, 0.0)).xy * u_Viewport;
        float len = length(dir);
        if (len > 1e-6) clip.xy += dir / len * (2.0 * u_OutlinePixels / u_Viewport) * clip.w;
    }
    gl_Position = clip;
}
)";

// Has no #version line because Init supplies it in the prefix, ahead of the optional ALPHA_CLIP
// define. The light term maps the -1..1 cosine to 0..1: a surface side-on to the light gets 0.5,
// and a mapped value of 0.6 becomes 0.4 * 0.6 + 0.6 * 1 = 0.84, as the step is already full at
// 0.58. The rim adds at most 0.15, at grazing angles. Emission is added after lighting, so it
// shows in the dark too. The fog range has a floor of 1e-4 so that equal start and end do not
// divide by zero.
const char* kSceneFragment = R"(
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;
uniform sampler2D u_BaseMap;
uniform int u_Textured;  // 0: the white texture, so the sample is skipped
uniform vec4 u_BaseColor;
uniform vec3 u_Emission;
uniform int u_Lit;
uniform int u_OutlinePass;
uniform vec4 u_OutlineColor;
uniform float u_Desaturate;
uniform float u_Cutoff;
uniform vec3 u_LightDir;
uniform vec3 u_LightColor;
uniform vec3 u_Ambient;
uniform vec3 u_CameraPos;
uniform int u_Fog;  // 0 none, 1 towards the fog colour, 2 towards black (added light fades out)
uniform vec3 u_FogColor;
uniform vec2 u_FogRange;
out vec4 o_Color;
void main() {
    vec4 color;
    if (u_OutlinePass == 1) {
        color = u_OutlineColor;
    } else {
        color = u_BaseColor * v_Color;
        if (u_Textured == 1) color *= texture(u_BaseMap, v_Uv);
#ifdef ALPHA_CLIP
        if (color.a < u_Cutoff) discard;
#endif
        if (u_Lit == 1) {
            vec3 n = normalize(v_Normal);
            if (!gl_FrontFacing) n = -n;
            float wrap = dot(n, -u_LightDir) * 0.5 + 0.5;
            // A soft two-tone step with some of the smooth falloff kept: clean, slightly toon.
            float light = mix(wrap, smoothstep(0.42, 0.58, wrap), 0.6);
            vec3 toEye = normalize(u_CameraPos - v_WorldPos);
            float edge = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
            float rim = edge * edge * edge * 0.15;
            color.rgb *= u_Ambient + u_LightColor * (light + rim);
        }
        color.rgb += u_Emission;
        if (u_Desaturate > 0.0) {
            float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
            color.rgb = mix(color.rgb, vec3(grey), clamp(u_Desaturate, 0.0, 1.0));
        }
    }
    if (u_Fog != 0) {
        float d = length(u_CameraPos - v_WorldPos);
        float f = clamp((d - u_FogRange.x) / max(u_FogRange.y - u_FogRange.x, 1e-4), 0.0, 1.0);
        color.rgb = mix(color.rgb, u_Fog == 1 ? u_FogColor : vec3(0.0), f);
    }
    o_Color = color;
}
)";

// Maps pixels with a top-left origin to clip space, flipping y: on a 960 by 600 screen, (480, 150)
// becomes (0, 0.5).
const char* kOverlayVertex = R"(#version 330 core
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
uniform vec2 u_Screen;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
    v_Uv = a_Uv;
    v_Color = a_Color;
    gl_Position = vec4(a_Position.x / u_Screen.x * 2.0 - 1.0, 1.0 - a_Position.y / u_Screen.y * 2.0, 0.0, 1.0);
}
)";

// With coverage on, only the texture's alpha counts and the vertex colour supplies the tint; the
// swizzle in BindTexture is what puts a single channel into alpha.
const char* kOverlayFragment = R"(#version 330 core
in vec2 v_Uv;
in vec4 v_Color;
uniform sampler2D u_Texture;
uniform int u_Coverage;
out vec4 o_Color;
void main() {
    vec4 t = texture(u_Texture, v_Uv);
    if (u_Coverage == 1) t = vec4(1.0, 1.0, 1.0, t.a);
    o_Color = v_Color * t;
}
)";

// Outline hull width in pixels per unit of "_OutlineSize", on a view 960 pixels tall.
constexpr float kOutlinePixelsPerUnit = 0.2f;
constexpr float kOutlineReferenceHeight = 960.0f;

// With a buffer bound, GL reads these pointer arguments as byte offsets into it, so a plain number
// is passed as a pointer.
const void* Offset(size_t i_Bytes) { return reinterpret_cast<const void*>(i_Bytes); }

// Driver logs span lines; the error that reaches the player is one line.
std::string OneLine(const char* i_Log) {
    std::string s(i_Log);
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

// Holds the GL objects and the per-frame scratch lists. Constructing it touches no GL; Init
// creates the objects once the entry points are loaded, and Destroy releases them.
struct GlRenderer::Impl {
    GlFunctions gl;

    // Uniform locations belong to one linked program, so each variant needs its own set. A uniform
    // the shader does not use, such as u_Cutoff without ALPHA_CLIP, has location -1, and GL
    // ignores writes to it.
    struct SceneProgram {
        GLuint id = 0;
        GLint model, normalMatrix, view, proj, uvScaleOffset, outlinePixels, viewport, baseMap, textured, baseColor, emission, lit,
            outlinePass, outlineColor, desaturate, cutoff, lightDir, lightColor, ambient, cameraPos, fog, fogColor,
            fogRange;
    };
    // Without and with alpha clipping: a shader that may discard loses the early depth test,
    // so only materials with a cutoff pay for it.
    SceneProgram variants[2];
    // A copy that UseVariant keeps in step with the bound program; the helpers below write their
    // uniforms through it.
    SceneProgram scene;  // the variant in use
    struct OverlayProgram {
        GLuint id = 0;
        GLint screen, texture, coverage;
    } overlay;

    // A version of ~0u marks an entry that Upload has not filled yet.
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
        uint32_t version = ~0u;
    };
    // Keyed by mesh id. Upload hands out references to the entries, which an unordered_map keeps
    // valid when it grows.
    std::unordered_map<uint64_t, GpuMesh> meshes;
    struct GpuTexture {
        GLuint id = 0;
        uint32_t version = 0;
        bool linear = true;
    };
    // Indexed by TextureId. Ids not drawn yet leave entries whose GL name is 0, and Destroy skips
    // those.
    std::vector<GpuTexture> textures;
    GLuint samplerRepeat[2] = {0, 0};  // [linear]
    GLuint samplerClamp[2] = {0, 0};

    // The byte counts are the allocated capacities that Stream compares against, not the bytes in
    // use.
    struct StreamBuffers {
        GLuint vao = 0, vbo = 0, ibo = 0;
        size_t vboBytes = 0, iboBytes = 0;
    };
    StreamBuffers dynamic, ui;

    // Per-frame lists, kept between frames so their storage is reused.
    std::vector<Camera*> cameras;
    std::vector<Renderable*> renderables;
    // Each mesh is paired with its depth along the camera's forward axis, which is the sort key.
    std::vector<std::pair<float, MeshRenderer*>> opaque;
    std::vector<std::pair<float, MeshRenderer*>> transparent;
    // The range that one line or particle system takes up in the shared index array.
    struct DynamicDraw {
        const Renderable* renderable;
        uint32_t firstIndex, indexCount;
    };
    std::vector<DynamicDraw> dynamicDraws;
    std::vector<DynamicVertex> dynamicVertices;
    std::vector<uint32_t> dynamicIndices;
    std::vector<uint8_t> readback;
    int width = 0, height = 0;
    // Points at the renderer's m_Stats, so resetting that at the start of a frame also resets what
    // is counted here.
    RenderStats* stats = nullptr;

    // The prefix is passed as a separate string in front of the source; GL joins the two, and
    // #version has to come first. On failure the shader is deleted and the driver's log goes into
    // the thrown error.
    GLuint Compile(GLenum i_Type, const char* i_Source, const char* i_Prefix = "") {
        const GLuint s = gl.CreateShader(i_Type);
        const char* parts[2] = {i_Prefix, i_Source};
        gl.ShaderSource(s, 2, parts, nullptr);
        gl.CompileShader(s);
        GLint ok = 0;
        gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char log[1024] = {};
            gl.GetShaderInfoLog(s, sizeof log, nullptr, log);
            gl.DeleteShader(s);
            throw DeviceError(DeviceError::Device::GlContext, "cannot build a shader: " + OneLine(log));
        }
        return s;
    }

    GLuint Link(const char* i_Vertex, const char* i_Fragment, const char* i_FragmentPrefix = "") {
        const GLuint vs = Compile(GL_VERTEX_SHADER, i_Vertex), fs = Compile(GL_FRAGMENT_SHADER, i_Fragment, i_FragmentPrefix);
        const GLuint p = gl.CreateProgram();
        gl.AttachShader(p, vs);
        gl.AttachShader(p, fs);
        gl.LinkProgram(p);
        // Deleting attached shaders only flags them; they are freed when the program itself is
        // deleted.
        gl.DeleteShader(vs);
        gl.DeleteShader(fs);
        GLint ok = 0;
        gl.GetProgramiv(p, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[1024] = {};
            gl.GetProgramInfoLog(p, sizeof log, nullptr, log);
            gl.DeleteProgram(p);
            throw DeviceError(DeviceError::Device::GlContext, "cannot link a shader: " + OneLine(log));
        }
        return p;
    }

    void Init() {
        for (int clip = 0; clip < 2; ++clip) {
            SceneProgram& p = variants[clip];
            p.id = Link(kSceneVertex, kSceneFragment, clip ? "#version 330 core\n#define ALPHA_CLIP\n" : "#version 330 core\n");
            auto u = [&](const char* n) { return gl.GetUniformLocation(p.id, n); };
            p.model = u("u_Model");
            p.normalMatrix = u("u_NormalMatrix");
            p.view = u("u_View");
            p.proj = u("u_Proj");
            p.uvScaleOffset = u("u_UvScaleOffset");
            p.outlinePixels = u("u_OutlinePixels");
            p.viewport = u("u_Viewport");
            p.baseMap = u("u_BaseMap");
            p.textured = u("u_Textured");
            p.baseColor = u("u_BaseColor");
            p.emission = u("u_Emission");
            p.lit = u("u_Lit");
            p.outlinePass = u("u_OutlinePass");
            p.outlineColor = u("u_OutlineColor");
            p.desaturate = u("u_Desaturate");
            p.cutoff = u("u_Cutoff");
            p.lightDir = u("u_LightDir");
            p.lightColor = u("u_LightColor");
            p.ambient = u("u_Ambient");
            p.cameraPos = u("u_CameraPos");
            p.fog = u("u_Fog");
            p.fogColor = u("u_FogColor");
            p.fogRange = u("u_FogRange");
        }
        // Only picks a set of locations; no scene program is bound until RenderCamera runs.
        scene = variants[0];

        overlay.id = Link(kOverlayVertex, kOverlayFragment);
        overlay.screen = gl.GetUniformLocation(overlay.id, "u_Screen");
        overlay.texture = gl.GetUniformLocation(overlay.id, "u_Texture");
        overlay.coverage = gl.GetUniformLocation(overlay.id, "u_Coverage");

        // Sampler objects override a texture's own wrap and filter settings, so the same texture
        // can repeat on a mesh and clamp in the overlay.
        gl.GenSamplers(2, samplerRepeat);
        gl.GenSamplers(2, samplerClamp);
        for (int linear = 0; linear < 2; ++linear) {
            for (GLuint s : {samplerRepeat[linear], samplerClamp[linear]}) {
                const GLint wrap = s == samplerRepeat[linear] ? GL_REPEAT : GL_CLAMP_TO_EDGE;
                gl.SamplerParameteri(s, GL_TEXTURE_WRAP_S, wrap);
                gl.SamplerParameteri(s, GL_TEXTURE_WRAP_T, wrap);
                gl.SamplerParameteri(s, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
            }
            // Scene textures are seen at many sizes; the 2D list draws them near 1:1.
            gl.SamplerParameteri(samplerRepeat[linear], GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST);
            gl.SamplerParameteri(samplerClamp[linear], GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR : GL_NEAREST);
        }

        // Locations 0, 2 and 3 follow the scene vertex shader; 1 and 4, the two normals, have no
        // array here.
        MakeStream(dynamic, sizeof(DynamicVertex), {{0, 3, offsetof(DynamicVertex, position)},
                                                    {2, 2, offsetof(DynamicVertex, uv)},
                                                    {3, 4, offsetof(DynamicVertex, color)}});
        // The overlay shader has its own numbering, with position, uv and colour at 0, 1 and 2.
        MakeStream(ui, sizeof(Vertex2D), {{0, 2, offsetof(Vertex2D, position)},
                                          {1, 2, offsetof(Vertex2D, uv)},
                                          {2, 4, offsetof(Vertex2D, color)}});
        // Dynamic geometry has no normals: the generic attribute stands in.
        gl.VertexAttrib3f(1, 0, 1, 0);
        gl.VertexAttrib3f(4, 0, 1, 0);
    }

    struct Attribute {
        GLuint index;
        GLint size;
        size_t offset;
    };
    // The vertex array records the index buffer binding and the attribute layout, including the
    // vertex buffer bound at that moment. It must therefore be bound first, and later draws need
    // to bind only it.
    void MakeStream(StreamBuffers& b, size_t i_Stride, std::initializer_list<Attribute> i_Attributes) {
        gl.GenVertexArrays(1, &b.vao);
        gl.GenBuffers(1, &b.vbo);
        gl.GenBuffers(1, &b.ibo);
        gl.BindVertexArray(b.vao);
        gl.BindBuffer(GL_ARRAY_BUFFER, b.vbo);
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
        for (const Attribute& a : i_Attributes) {
            gl.EnableVertexAttribArray(a.index);
            gl.VertexAttribPointer(a.index, a.size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(i_Stride), Offset(a.offset));
        }
        gl.BindVertexArray(0);
    }

    // Grows a buffer only when the data no longer fits, so steady frames just overwrite it.
    void Stream(GLenum i_Target, GLuint i_Buffer, size_t& io_Capacity, const void* i_Data, size_t i_Bytes) {
        gl.BindBuffer(i_Target, i_Buffer);
        // Doubling keeps regrowth rare: with 1000 bytes held, a need for 1200 allocates 2000,
        // while a need for 5000 allocates 5000. Reallocating drops the old contents, so the full
        // data is written afterwards.
        if (i_Bytes > io_Capacity) {
            io_Capacity = std::max(i_Bytes, io_Capacity * 2);
            gl.BufferData(i_Target, static_cast<GLsizeiptr>(io_Capacity), nullptr, GL_DYNAMIC_DRAW);
        }
        if (i_Bytes > 0) gl.BufferSubData(i_Target, 0, static_cast<GLsizeiptr>(i_Bytes), i_Data);
    }

    // The context that created the objects must still be current here. GL's delete calls ignore a
    // name of 0.
    void Destroy() {
        for (auto& [id, m] : meshes) {
            gl.DeleteVertexArrays(1, &m.vao);
            gl.DeleteBuffers(1, &m.vbo);
            gl.DeleteBuffers(1, &m.ibo);
        }
        for (auto& t : textures)
            if (t.id) gl.DeleteTextures(1, &t.id);
        for (StreamBuffers* b : {&dynamic, &ui}) {
            gl.DeleteVertexArrays(1, &b->vao);
            gl.DeleteBuffers(1, &b->vbo);
            gl.DeleteBuffers(1, &b->ibo);
        }
        gl.DeleteSamplers(2, samplerRepeat);
        gl.DeleteSamplers(2, samplerClamp);
        gl.DeleteProgram(variants[0].id);
        gl.DeleteProgram(variants[1].id);
        gl.DeleteProgram(overlay.id);
    }

    // Returns the GPU copy of a mesh, sending its data again only when the version differs, so an
    // edit that leaves Version() unchanged does not reach the screen. The vertex array is bound
    // only on the uploading path.
    GpuMesh& Upload(const Mesh& i_Mesh) {
        GpuMesh& m = meshes[i_Mesh.Id()];
        if (m.version == i_Mesh.Version()) return m;
        // The layout is recorded in the vertex array once; later uploads replace just the buffer
        // contents.
        if (!m.vao) {
            gl.GenVertexArrays(1, &m.vao);
            gl.GenBuffers(1, &m.vbo);
            gl.GenBuffers(1, &m.ibo);
            gl.BindVertexArray(m.vao);
            gl.BindBuffer(GL_ARRAY_BUFFER, m.vbo);
            gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
            const GLsizei stride = sizeof(MeshVertex);
            const Attribute attributes[] = {{0, 3, offsetof(MeshVertex, position)},
                                            {1, 3, offsetof(MeshVertex, normal)},
                                            {2, 2, offsetof(MeshVertex, uv)},
                                            {3, 4, offsetof(MeshVertex, color)},
                                            {4, 3, offsetof(MeshVertex, outlineNormal)}};
            for (const Attribute& a : attributes) {
                gl.EnableVertexAttribArray(a.index);
                gl.VertexAttribPointer(a.index, a.size, GL_FLOAT, GL_FALSE, stride, Offset(a.offset));
            }
        } else {
            // The index buffer comes back with the vertex array, but GL_ARRAY_BUFFER is not part
            // of it and must be bound again.
            gl.BindVertexArray(m.vao);
            gl.BindBuffer(GL_ARRAY_BUFFER, m.vbo);
        }
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(i_Mesh.vertices.size() * sizeof(MeshVertex)),
                      i_Mesh.vertices.data(), GL_STATIC_DRAW);
        gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(i_Mesh.indices.size() * sizeof(uint32_t)),
                      i_Mesh.indices.data(), GL_STATIC_DRAW);
        m.count = static_cast<GLsizei>(i_Mesh.indices.size());
        m.version = i_Mesh.Version();
        return m;
    }

    // Binds a TextureStore texture on unit 0, uploading it first if it is new or has changed.
    void BindTexture(TextureId i_Id, bool i_Repeat) {
        const TextureStore::Texture* t = TextureStore::Get(i_Id);
        // An unknown id or a texture without pixels falls back to the white texture, so the draw
        // shows its plain colour.
        if (!t || t->pixels.empty()) {
            i_Id = 0;
            t = TextureStore::Get(0);
        }
        // Growing may move the entries, so the reference is taken only afterwards.
        if (i_Id >= textures.size()) textures.resize(i_Id + 1);
        GpuTexture& g = textures[i_Id];
        gl.ActiveTexture(GL_TEXTURE0);
        if (!g.id || g.version != t->version) {
            if (!g.id) gl.GenTextures(1, &g.id);
            gl.BindTexture(GL_TEXTURE_2D, g.id);
            // Rows are tightly packed, and GL's default alignment of 4 would misread
            // single-channel images whose width is not a multiple of 4.
            gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
            const bool r8 = t->format == TextureStore::Format::R8;
            gl.TexImage2D(GL_TEXTURE_2D, 0, r8 ? GL_R8 : GL_RGBA8, t->width, t->height, 0, r8 ? GL_RED : GL_RGBA,
                          GL_UNSIGNED_BYTE, t->pixels.data());
            if (r8) {
                // Single-channel textures read as white with the channel as alpha.
                const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
                gl.TexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
            }
            // The repeating linear sampler reads mipmaps, so they must be rebuilt with every
            // upload.
            gl.GenerateMipmap(GL_TEXTURE_2D);
            g.version = t->version;
            g.linear = t->linearFilter;
        } else {
            gl.BindTexture(GL_TEXTURE_2D, g.id);
        }
        // The flag is the index: 0 picks the nearest sampler, 1 the linear one.
        gl.BindSampler(0, i_Repeat ? samplerRepeat[g.linear] : samplerClamp[g.linear]);
    }

    // Front and back follow the winding set in RenderFrame, where clockwise triangles are the
    // front.
    void SetCull(Material::Cull i_Cull) {
        if (i_Cull == Material::Cull::Off) {
            gl.Disable(GL_CULL_FACE);
            return;
        }
        gl.Enable(GL_CULL_FACE);
        gl.CullFace(i_Cull == Material::Cull::Back ? GL_BACK : GL_FRONT);
    }

    void SetBlend(Material::Blend i_Blend) {
        switch (i_Blend) {
            case Material::Blend::Opaque:
                gl.Disable(GL_BLEND);
                break;
            case Material::Blend::Transparent:
                gl.Enable(GL_BLEND);
                // Colour is weighted by source alpha, while the alpha channel accumulates
                // coverage: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
                gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                break;
            case Material::Blend::Additive:
                gl.Enable(GL_BLEND);
                // Adds light to the colour already there and leaves the target's alpha as it was.
                gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
                break;
        }
    }

    void UseVariant(bool i_Clip) {
        // The test compares program ids, so scene has to describe the program really bound, or a
        // needed switch would be skipped.
        if (scene.id == variants[i_Clip].id) return;
        scene = variants[i_Clip];
        gl.UseProgram(scene.id);
    }

    // A cutoff above 0 selects the clipping variant. That choice has to come first, because
    // glUniform calls write to whichever program is in use.
    void SetMaterial(const Material& m, int i_FogMode) {
        UseVariant(m.GetCutoff() > 0);
        const Color base = m.GetBaseColor();
        const Color emission = m.GetEmission();
        gl.Uniform4f(scene.baseColor, base.r, base.g, base.b, base.a);
        gl.Uniform3f(scene.emission, emission.r, emission.g, emission.b);
        gl.Uniform1i(scene.lit, m.GetShader() == Material::Shader::Lit ? 1 : 0);
        gl.Uniform1f(scene.desaturate, m.GetDesaturate());
        gl.Uniform1f(scene.cutoff, m.GetCutoff());
        const Vec4 st = m.GetBaseMapScaleOffset();
        gl.Uniform4f(scene.uvScaleOffset, st.x, st.y, st.z, st.w);
        // Additive surfaces fade towards black in fog; mixing them towards the fog colour would
        // add that colour on top of the already fogged background.
        gl.Uniform1i(scene.fog, i_FogMode == 0 ? 0 : (m.GetBlend() == Material::Blend::Additive ? 2 : 1));
        const TextureId texture = m.GetBaseMap();
        // Multiplying by the white texture 0 would change nothing, so the shader skips the sample
        // and no bind is needed.
        gl.Uniform1i(scene.textured, texture != 0 ? 1 : 0);
        if (texture != 0) BindTexture(texture, true);
    }

    void SetModel(const Mat4& i_Model) {
        // The inverse transpose keeps normals perpendicular under uneven scale: a scale of (2, 1,
        // 1) turns the normal (1, 1, 0) into (0.5, 1, 0), which the shader then normalises.
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(i_Model)));
        gl.UniformMatrix4fv(scene.model, 1, GL_FALSE, &i_Model[0][0]);
        gl.UniformMatrix3fv(scene.normalMatrix, 1, GL_FALSE, &normal[0][0]);
    }

    // SetMaterial runs before SetModel because it may switch variants, and the matrices must go to
    // the program that draws.
    void DrawMesh(const MeshRenderer& r, int i_Fog) {
        const Material& m = r.GetDrawMaterial();
        GpuMesh& gm = Upload(*r.GetMesh());
        SetMaterial(m, i_Fog);
        SetCull(m.GetCull());
        SetModel(r.GetTransform().LocalToWorld());
        // Bound here in any case, since Upload returns early without binding when the mesh is
        // unchanged.
        gl.BindVertexArray(gm.vao);
        gl.DrawElements(GL_TRIANGLES, gm.count, GL_UNSIGNED_INT, nullptr);
        ++stats->drawCalls;
        ++stats->meshes;
    }

    // Relies on RenderCamera having selected the plain variant, turned on u_OutlinePass and culled
    // front faces; only width, colour and transform change per mesh. The colour's own alpha is not
    // used.
    void DrawOutline(const MeshRenderer& r, float i_PixelsPerUnit) {
        const Material& m = r.GetDrawMaterial();
        GpuMesh& gm = Upload(*r.GetMesh());
        const Color c = m.GetOutlineColor();
        gl.Uniform1f(scene.outlinePixels, m.GetOutlineSize() * i_PixelsPerUnit);
        gl.Uniform4f(scene.outlineColor, c.r, c.g, c.b, 1);
        SetModel(r.GetTransform().LocalToWorld());
        gl.BindVertexArray(gm.vao);
        gl.DrawElements(GL_TRIANGLES, gm.count, GL_UNSIGNED_INT, nullptr);
        ++stats->drawCalls;
        ++stats->outlines;
    }

    // Draws one camera's view over what earlier cameras left. DepthOnly keeps their colour, and
    // Nothing keeps their depth as well, so their surfaces can still hide this camera's.
    void RenderCamera(const Camera& cam, float aspect) {
        switch (cam.GetClearMode()) {
            case Camera::ClearMode::SolidColor: {
                const Color& c = cam.BackgroundColor();
                gl.ClearColor(c.r, c.g, c.b, 1);
                // glClear obeys the depth mask, so depth writes must be on for the depth buffer to
                // be cleared.
                gl.DepthMask(GL_TRUE);
                gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            }
            case Camera::ClearMode::DepthOnly:
                gl.DepthMask(GL_TRUE);
                gl.Clear(GL_DEPTH_BUFFER_BIT);
                break;
            case Camera::ClearMode::Nothing:
                break;
        }

        const Mat4 view = cam.ViewMatrix();
        const Mat4 proj = cam.ProjectionMatrix(aspect);
        const ViewPoint eye = cam.GetViewPoint();
        const uint32_t mask = cam.CullingMask();
        const int fog = cam.FogEnabled() ? 1 : 0;

        opaque.clear();
        transparent.clear();
        dynamicDraws.clear();
        dynamicVertices.clear();
        dynamicIndices.clear();
        for (Renderable* r : renderables) {
            const int layer = r->GetSceneObject().Layer();
            // Bit n of the mask stands for layer n, so layer 3 tests the value 8. Layers outside
            // 0..31 are not drawn, as the shift would have no valid bit for them.
            if (layer < 0 || layer > 31 || !(mask & (1u << layer))) continue;
            if (r->GetKind() == Renderable::Kind::Mesh) {
                auto* mr = static_cast<MeshRenderer*>(r);
                if (!mr->GetMesh()) continue;
                // Measured from the eye to the object's origin along the view direction, so large
                // or overlapping meshes are ordered by that one point.
                const float depth = glm::dot(mr->GetTransform().Position() - eye.position, eye.forward);
                if (mr->GetDrawMaterial().GetBlend() == Material::Blend::Opaque) opaque.emplace_back(depth, mr);
                else transparent.emplace_back(depth, mr);
            } else {
                // The builders append to arrays shared by all dynamic renderables, so the start is
                // noted first and the count is the difference. Their indices must count from the
                // start of the shared vertex array, because the draw call adds no base vertex.
                const uint32_t first = static_cast<uint32_t>(dynamicIndices.size());
                if (r->GetKind() == Renderable::Kind::Line) {
                    static_cast<const LineRenderer*>(r)->BuildRibbon(eye, dynamicVertices, dynamicIndices);
                    ++stats->lines;
                } else {
                    // Whatever is neither Mesh nor Line reaches this cast, so a new kind needs its
                    // own branch before it.
                    const auto* ps = static_cast<const ParticleSystem*>(r);
                    ps->BuildBillboards(eye, dynamicVertices, dynamicIndices);
                    stats->particles += ps->ParticleCount();
                }
                const uint32_t count = static_cast<uint32_t>(dynamicIndices.size()) - first;
                if (count > 0) dynamicDraws.push_back({r, first, count});
            }
        }

        const DirectionalLight::Lighting light = DirectionalLight::SceneLighting(cam.GetScene());
        const Color& fc = cam.FogColor();
        // Uniform values are stored per program, so both variants get the per-camera values now
        // and a later switch does not have to repeat them.
        for (const SceneProgram& p : variants) {
            gl.UseProgram(p.id);
            gl.Uniform1i(p.baseMap, 0);
            gl.UniformMatrix4fv(p.view, 1, GL_FALSE, &view[0][0]);
            gl.UniformMatrix4fv(p.proj, 1, GL_FALSE, &proj[0][0]);
            gl.Uniform2f(p.viewport, static_cast<float>(width), static_cast<float>(height));
            gl.Uniform3f(p.lightDir, light.direction.x, light.direction.y, light.direction.z);
            gl.Uniform3f(p.lightColor, light.color.r * light.intensity, light.color.g * light.intensity,
                         light.color.b * light.intensity);
            gl.Uniform3f(p.ambient, light.ambient.r, light.ambient.g, light.ambient.b);
            gl.Uniform3f(p.cameraPos, eye.position.x, eye.position.y, eye.position.z);
            gl.Uniform3f(p.fogColor, fc.r, fc.g, fc.b);
            gl.Uniform2f(p.fogRange, cam.FogStart(), cam.FogEnd());
            gl.Uniform1f(p.outlinePixels, 0);
            gl.Uniform1i(p.outlinePass, 0);
        }
        // The loop left variants[1] bound, and scene is set to say so. Otherwise UseVariant could
        // find a matching id and leave the clipping program in use.
        scene = variants[1];
        UseVariant(false);

        gl.Enable(GL_DEPTH_TEST);
        gl.DepthFunc(GL_LEQUAL);
        gl.DepthMask(GL_TRUE);
        SetBlend(Material::Blend::Opaque);
        // Near to far, so the depth test rejects hidden fragments before they are shaded.
        std::sort(opaque.begin(), opaque.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [depth, r] : opaque) DrawMesh(*r, fog);

        // Inverted hulls: the back faces of a grown copy show as a rim around the shape.
        bool outlining = false;
        // Outline width follows the view's height, so it keeps its proportion: size 5 gives 1
        // pixel at 960 tall and 2 pixels at 1920.
        const float pixelsPerUnit = kOutlinePixelsPerUnit * static_cast<float>(height) / kOutlineReferenceHeight;
        // Runs after the whole opaque pass, so hulls are tested against the depth of all opaque
        // meshes. Blended meshes are not in this list and get no outline.
        for (const auto& [depth, r] : opaque) {
            if (r->GetDrawMaterial().GetOutlineSize() <= 0) continue;
            // The pass state is set once, and only if some mesh has an outline. Fog is set here
            // because SetMaterial, which otherwise does it, is not called for outlines.
            if (!outlining) {
                outlining = true;
                UseVariant(false);
                gl.Uniform1i(scene.outlinePass, 1);
                gl.Uniform1i(scene.fog, fog);
                SetCull(Material::Cull::Front);
            }
            DrawOutline(*r, pixelsPerUnit);
        }
        if (outlining) {
            // The outlines all used the plain variant, so resetting that one program is enough
            // before meshes are drawn with it again.
            gl.Uniform1i(scene.outlinePass, 0);
            gl.Uniform1f(scene.outlinePixels, 0);
        }

        // Blended surfaces last, far to near, testing depth without writing it.
        gl.DepthMask(GL_FALSE);
        // A nearer surface has to blend over the farther one already in the target, so the order
        // is the reverse of the opaque pass.
        std::sort(transparent.begin(), transparent.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [depth, r] : transparent) {
            SetBlend(r->GetDrawMaterial().GetBlend());
            DrawMesh(*r, fog);
        }

        if (!dynamicDraws.empty()) {
            // Must be bound before Stream touches the index buffer, because that binding is stored
            // in whichever vertex array is current.
            gl.BindVertexArray(dynamic.vao);
            Stream(GL_ARRAY_BUFFER, dynamic.vbo, dynamic.vboBytes, dynamicVertices.data(),
                   dynamicVertices.size() * sizeof(DynamicVertex));
            Stream(GL_ELEMENT_ARRAY_BUFFER, dynamic.ibo, dynamic.iboBytes, dynamicIndices.data(),
                   dynamicIndices.size() * sizeof(uint32_t));
            SetModel(Mat4(1));
            // These draws keep the order in which the renderables were found; they are not sorted
            // by depth.
            for (const DynamicDraw& d : dynamicDraws) {
                const Material& m = d.renderable->GetDrawMaterial();
                SetMaterial(m, fog);
                SetBlend(m.GetBlend());
                SetCull(Material::Cull::Off);
                // Opaque ribbons and particles write depth so that they hide what follows; blended
                // ones only test it.
                gl.DepthMask(m.GetBlend() == Material::Blend::Opaque ? GL_TRUE : GL_FALSE);
                gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.indexCount), GL_UNSIGNED_INT,
                                Offset(d.firstIndex * sizeof(uint32_t)));
                ++stats->drawCalls;
            }
        }
        gl.DepthMask(GL_TRUE);
    }

    // Commands are drawn in list order without a depth test, so later ones cover earlier ones.
    void RenderOverlay(const DrawList2D& list, const RenderTarget& target) {
        const auto& commands = list.Commands();
        if (commands.empty()) return;
        gl.Disable(GL_DEPTH_TEST);
        gl.Disable(GL_CULL_FACE);
        SetBlend(Material::Blend::Transparent);
        gl.UseProgram(overlay.id);
        gl.Uniform1i(overlay.texture, 0);
        // Overlay units are target pixels divided by the scale: at scale 2, a 1920-pixel width
        // spans 960 units, and clip rectangles are multiplied by 2 to get back to pixels. A scale
        // of 0 or less counts as 1.
        const float scale = target.overlayScale > 0 ? target.overlayScale : 1.0f;
        gl.Uniform2f(overlay.screen, static_cast<float>(width) / scale, static_cast<float>(height) / scale);
        gl.BindVertexArray(ui.vao);
        Stream(GL_ARRAY_BUFFER, ui.vbo, ui.vboBytes, list.Vertices().data(), list.Vertices().size() * sizeof(Vertex2D));
        Stream(GL_ELEMENT_ARRAY_BUFFER, ui.ibo, ui.iboBytes, list.Indices().data(), list.Indices().size() * sizeof(uint32_t));
        for (const DrawList2D::Command& c : commands) {
            // A command can be empty, for example after AddTriangles was called with no indices.
            if (c.indexCount == 0) continue;
            if (c.clip.w > 0) {
                gl.Enable(GL_SCISSOR_TEST);
                const int x = static_cast<int>(c.clip.x * scale), w = static_cast<int>(c.clip.w * scale);
                const int h = static_cast<int>(c.clip.h * scale);
                // GL measures the scissor box from the bottom: at scale 1 and height 600, a clip
                // at y 10 that is 20 high starts at 600 - 30 = 570.
                const int y = height - static_cast<int>((c.clip.y + c.clip.h) * scale);
                gl.Scissor(x, y, std::max(0, w), std::max(0, h));
            } else {
                // Scissor state persists between draws, so an unclipped command after a clipped
                // one has to turn it off.
                gl.Disable(GL_SCISSOR_TEST);
            }
            // Clamping stops linear filtering at an image's border from pulling in texels from the
            // opposite side.
            BindTexture(c.texture, false);
            gl.Uniform1i(overlay.coverage, c.alphaTexture ? 1 : 0);
            gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                            Offset(c.firstIndex * sizeof(uint32_t)));
            ++stats->drawCalls;
            ++stats->overlayCommands;
        }
        gl.Disable(GL_SCISSOR_TEST);
    }
};

// Entry points are loaded before the version is checked, as the query itself goes through the
// table. Either check failing throws a DeviceError, before any shader or buffer is created.
GlRenderer::GlRenderer(ProcLoader i_Loader) : m_Impl(std::make_unique<Impl>()) {
    if (const char* missing = m_Impl->gl.Load(i_Loader))
        throw DeviceError(DeviceError::Device::GlContext, std::string("OpenGL 3.3 is not available (no ") + missing + ")");
    // A driver may hand out an older context than asked for; it would fail later, less clearly.
    const char* version = reinterpret_cast<const char*>(m_Impl->gl.GetString(GL_VERSION));
    // Version 3.2 gives 32 and is refused, while 4.1 gives 41 and passes. A string that does not
    // begin with two numbers, as with OpenGL ES, is refused too.
    int major = 0, minor = 0;
    if (!version || std::sscanf(version, "%d.%d", &major, &minor) != 2 || major * 10 + minor < 33)
        throw DeviceError(DeviceError::Device::GlContext,
                          std::string("OpenGL 3.3 is not available (the driver offers ") + (version ? version : "none") + ")");
    m_Impl->stats = &m_Stats;
    m_Impl->Init();
}

GlRenderer::~GlRenderer() { m_Impl->Destroy(); }

void GlRenderer::RenderFrame(Scene& i_Scene, const DrawList2D* i_Overlay, const RenderTarget& i_Target) {
    Impl& d = *m_Impl;
    GlFunctions& gl = d.gl;
    m_Stats = {};
    // At least 1 each way, so a target with no area does not divide by zero in the aspect ratio.
    d.width = std::max(1, i_Target.width);
    d.height = std::max(1, i_Target.height);
    gl.Viewport(0, 0, d.width, d.height);
    gl.Disable(GL_SCISSOR_TEST);
    // Cameras see the world with +X to the right of +Z, a mirror of the GPU's convention, so
    // outward faces reach the screen clockwise.
    gl.FrontFace(GL_CW);

    d.cameras.clear();
    Camera::EnabledCameras(i_Scene, d.cameras);
    // Few cameras: an insertion sort keeps equal depths in enable order and needs no memory.
    for (size_t i = 1; i < d.cameras.size(); ++i)
        for (size_t j = i; j > 0 && d.cameras[j]->Depth() < d.cameras[j - 1]->Depth(); --j)
            std::swap(d.cameras[j], d.cameras[j - 1]);
    // The first camera usually clears everything itself; otherwise start from black.
    if (d.cameras.empty() || d.cameras.front()->GetClearMode() != Camera::ClearMode::SolidColor) {
        gl.ClearColor(0, 0, 0, 1);
        gl.DepthMask(GL_TRUE);
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    d.renderables.clear();
    // Without a camera the scene is not searched at all; the overlay is still drawn over the black
    // clear.
    if (!d.cameras.empty()) i_Scene.FindComponents(d.renderables);
    const float aspect = static_cast<float>(d.width) / static_cast<float>(d.height);
    for (const Camera* c : d.cameras) d.RenderCamera(*c, aspect);

    if (i_Overlay) d.RenderOverlay(*i_Overlay, i_Target);
    // Leaves no vertex array bound, so an index buffer bound elsewhere afterwards is not recorded
    // into one of these.
    gl.BindVertexArray(0);
}

// Copies the last frame out as RGBA rows from top to bottom. Call it before the buffers are
// swapped, since a swap leaves the back buffer undefined. It returns false before the first
// RenderFrame, while the size is still 0.
bool GlRenderer::ReadPixels(std::vector<uint8_t>& o_Rgba, int& o_Width, int& o_Height) {
    Impl& d = *m_Impl;
    if (d.width <= 0 || d.height <= 0) return false;
    const size_t row = static_cast<size_t>(d.width) * 4;
    d.readback.resize(row * d.height);
    d.gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    d.gl.ReadBuffer(GL_BACK);
    d.gl.ReadPixels(0, 0, d.width, d.height, GL_RGBA, GL_UNSIGNED_BYTE, d.readback.data());
    // The GPU's rows run bottom to top.
    o_Rgba.resize(d.readback.size());
    // With 3 rows, output row 0 is taken from row 2 of the readback.
    for (int y = 0; y < d.height; ++y)
        std::memcpy(&o_Rgba[static_cast<size_t>(y) * row], &d.readback[static_cast<size_t>(d.height - 1 - y) * row], row);
    o_Width = d.width;
    o_Height = d.height;
    // GetError reports an error recorded since it was last asked, so an earlier GL call's failure
    // also yields false; the outputs are filled either way.
    return d.gl.GetError() == GL_NO_ERROR;
}

}  // namespace engine
