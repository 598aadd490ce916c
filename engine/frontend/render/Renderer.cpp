/*
 * Draws a World through OpenGL, into an offscreen framebuffer or a window's back buffer, and reads
 * pixels back. A frame takes two steps: BuildDrawLists turns the world into Impl's draw list, and
 * Submit turns that list into GL calls, first camera by camera and then the interface on top. The
 * list points into the world's components, so the world must stay unchanged between the two steps.
 * Model meshes and pictures are uploaded when a piece first draws them and are then kept by
 * address. GL calls need the context current, so Submit and the methods for resizing, reading back
 * and releasing make it current first.
 */
#include "engine/frontend/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <unordered_map>

#include "engine/Assert.h"
#include "engine/Log.h"
#include "engine/Model.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/frontend/TextRenderer.h"
#include "engine/frontend/Window.h"
#include "render/DrawList.h"
#include "render/GlProgram.h"
#include "render/Shaders.h"
#include "render/ShapeMesh.h"
#include "render/TextureCache.h"
#include "window/OffscreenContext.h"

namespace eng {

namespace {

// Upper limit for either side of an offscreen frame. CreateOffscreen tests it before making a
// context, and MakeFramebuffer tests it again together with the driver's own limit.
constexpr int kMaxFrameSide = 8192;
// InitGl builds the shapes with enum values 0 to 4, and DrawPiece indexes `ranges` by the same
// enum; a shape with the value 5 would need this raised first.
constexpr int kShapeCount = 5;

// The part of a shared index buffer that one draw call uses. The offset counts bytes, so it
// depends on the index type: index 100 starts at byte 200 for the shapes' 16-bit indices and at
// byte 400 for a model's 32-bit ones.
struct MeshRange {
  GLsizei count = 0;
  std::size_t offsetBytes = 0;
};

// InitGl fills this with one brace list in the order of declaration. All members are GLint, so two
// swapped entries would still compile and send values to the wrong uniforms.
struct PieceUniforms {
  GLint model, viewProjection, normalMatrix, color, emission, ambient, unlit;
  GLint dirCount, dirTo, dirColor, pointCount, pointPos, pointColor, pointRange;
  GLint eye, baseTex, emissionTex, alphaCutoff, specular, shininess;
};

// A model mesh on the GPU: all its primitives in one buffer pair.
struct GpuMesh {
  // Mesh::serial as it was at the last upload; when the mesh shows another value, MeshOnGpu fills
  // the same buffers again.
  std::uint64_t serial = 0;
  GLuint vao = 0, vbo = 0, ibo = 0;
  std::vector<MeshRange> primitives;
};

// A model picture on the GPU, mipmapped and repeating; kept while the picture lives.
struct GpuPicture {
  // The map's key is a bare address, which a new picture may receive once the old one is freed. An
  // expired owner reveals that, and a weak pointer does not keep the picture alive.
  std::weak_ptr<const Picture> owner;
  GLuint id = 0;
};

struct UiUniforms {
  GLint rect, screen, uv, texture, tint;
};

struct ParticleUniforms {
  GLint viewProjection, right, up;
};

}  // namespace

struct Renderer::Impl {
  // Declared first so that it is destroyed last, after every GL object below.
  std::unique_ptr<OffscreenContext> offscreen;
  // Not owned. The window must outlive the renderer, whose destructor makes this window's context
  // current.
  Window* window = nullptr;
  // Must be set before InitGl, which picks the shader header by it; Submit picks the depth clear
  // call by it.
  bool desktop = false;
  // Frame size in pixels. Offscreen, only a successful MakeFramebuffer changes it; for a window,
  // SyncWindowSize reads it anew at each BuildDrawLists.
  int width = 0, height = 0;

  GLuint fbo = 0, colorBuffer = 0, depthBuffer = 0;
  std::unique_ptr<GlProgram> pieceProgram, uiProgram, particleProgram;
  PieceUniforms pu{};
  UiUniforms uu{};
  ParticleUniforms ptu{};
  GLuint meshVao = 0, meshVbo = 0, meshIbo = 0;
  std::array<MeshRange, kShapeCount> ranges{};
  GLuint quadVao = 0, quadVbo = 0;
  // The quad's corners plus one instance per particle from the per-frame buffer.
  GLuint particleVao = 0, particleVbo = 0;
  TextureCache textures;
  std::unordered_map<const Mesh*, GpuMesh> meshes;
  std::unordered_map<const Picture*, GpuPicture> modelPictures;
  // Mirrors the vertex array bound in GL while pieces are drawn, which spares DrawPiece repeated
  // binds. Code that binds another array between pieces must update it, or DrawPiece skips a bind
  // it needs.
  GLuint boundVao = 0;

  FrameDrawList list;
  // Not owned. BuildDrawLists stores it but DrawInterface uses it, so it must live until Submit
  // has returned.
  Resources* resources = nullptr;
  RenderStats stats;
  TextRenderer* text = nullptr;
  std::unique_ptr<TextRenderer> ownText;
  bool triedOwnText = false;
  bool warnedGlError = false;

  // Deletes GL objects by hand while the context is current, since the members' own destructors
  // run only after this body. It also runs after a failed InitGl or MakeFramebuffer, when some
  // names are still 0; GL's delete calls ignore those.
  ~Impl() {
    MakeCurrent();
    textures.Clear();
    ClearModelData();
    pieceProgram.reset();
    uiProgram.reset();
    particleProgram.reset();
    GLuint buffers[] = {meshVbo, meshIbo, quadVbo, particleVbo};
    glDeleteBuffers(4, buffers);
    GLuint arrays[] = {meshVao, quadVao, particleVao};
    glDeleteVertexArrays(3, arrays);
    DeleteFramebuffer();
  }

  void MakeCurrent() {
    if (offscreen) offscreen->MakeCurrent();
    if (window) window->MakeCurrent();
  }

  // Framebuffer 0 is the default one, which belongs to the window.
  GLuint TargetFramebuffer() const { return offscreen ? fbo : 0; }

  // Forgets the uploaded model meshes and pictures; a piece that draws one later uploads it again.
  // The context must be current.
  void ClearModelData() {
    for (auto& [k, m] : meshes) {
      GLuint b[] = {m.vbo, m.ibo};
      glDeleteBuffers(2, b);
      glDeleteVertexArrays(1, &m.vao);
    }
    meshes.clear();
    for (auto& [k, t] : modelPictures) glDeleteTextures(1, &t.id);
    modelPictures.clear();
  }

  // The mesh's buffers, uploaded the first time any piece draws it.
  const GpuMesh& MeshOnGpu(const Mesh& mesh) {
    // operator[] adds an empty entry on the first visit, so a zero `vao` means that nothing has
    // been uploaded yet.
    GpuMesh& g = meshes[&mesh];
    if (g.vao && g.serial == mesh.serial) return g;
    if (!g.vao) {
      glGenVertexArrays(1, &g.vao);
      glGenBuffers(1, &g.vbo);
      glGenBuffers(1, &g.ibo);
    }
    g.serial = mesh.serial;
    g.primitives.clear();
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const MeshPrimitive& p : mesh.primitives) {
      // Each primitive's indices count from its own first vertex, while all primitives share one
      // vertex buffer. If the first has 100 vertices, index 3 of the second becomes 103.
      const auto base = static_cast<std::uint32_t>(vertices.size());
      g.primitives.push_back({static_cast<GLsizei>(p.indices.size()), indices.size() * sizeof(std::uint32_t)});
      vertices.insert(vertices.end(), p.vertices.begin(), p.vertices.end());
      for (std::uint32_t i : p.indices) indices.push_back(base + i);
    }
    // The vertex array records the index buffer binding and the attribute pointers set below, so
    // it must be bound before them.
    glBindVertexArray(g.vao);
    boundVao = g.vao;
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    constexpr auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, color)));
    ++stats.meshUploads;
    return g;
  }

  // Gives the texture of a model picture, uploading it when needed. A null picture, or one whose
  // pixel data does not match its size, gets the white texture, so DrawPiece has something to bind
  // in either case.
  GLuint PictureOnGpu(const PicturePtr& picture) {
    if (!picture) return textures.white();
    GpuPicture& t = modelPictures[picture.get()];
    // With an expired owner the address now belongs to another picture; the texture name is then
    // reused and its contents are replaced below.
    if (t.id && !t.owner.expired()) return t.id;
    const Picture& p = *picture;
    // glTexImage2D reads width × height × channels bytes from a bare pointer, so the data must
    // have just that length: a 2×2 RGB picture needs 12 bytes.
    const bool sized = !p.empty() && (p.channels == 3 || p.channels == 4) &&
                       p.pixels.size() == static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) *
                                              static_cast<std::size_t>(p.channels);
    if (!sized) return textures.white();
    if (!t.id) glGenTextures(1, &t.id);
    t.owner = picture;
    glBindTexture(GL_TEXTURE_2D, t.id);
    // Rows are packed without padding. Under GL's default alignment of 4, a row of three RGB
    // pixels (9 bytes) would be read as 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum format = p.channels == 4 ? GL_RGBA : GL_RGB;
    glTexImage2D(GL_TEXTURE_2D, 0, p.channels == 4 ? GL_RGBA8 : GL_RGB8, p.width, p.height, 0, format,
                 GL_UNSIGNED_BYTE, p.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return t.id;
  }

  // Zeroes the names as well, so that another call, such as the destructor's after a failure, has
  // nothing left to delete.
  void DeleteFramebuffer() {
    if (fbo) glDeleteFramebuffers(1, &fbo);
    GLuint rbs[] = {colorBuffer, depthBuffer};
    glDeleteRenderbuffers(2, rbs);
    fbo = colorBuffer = depthBuffer = 0;
  }

  // Replaces the offscreen target. A size out of range is refused before the old target is
  // touched, while an incomplete framebuffer leaves no target at all. Width and height change only
  // on success.
  bool MakeFramebuffer(int w, int h) {
    GLint maxRb = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRb);
    if (w < 1 || h < 1 || w > kMaxFrameSide || h > kMaxFrameSide || w > maxRb || h > maxRb) {
      log::Error("renderer: offscreen frame {}x{} is outside 1..{}", w, h, std::min(kMaxFrameSide, maxRb));
      return false;
    }
    DeleteFramebuffer();
    glGenFramebuffers(1, &fbo);
    glGenRenderbuffers(1, &colorBuffer);
    glGenRenderbuffers(1, &depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
      log::Error("renderer: offscreen framebuffer incomplete (0x{:x})", status);
      DeleteFramebuffer();
      return false;
    }
    width = w;
    height = h;
    return true;
  }

  // Makes the programs and the static buffers; the context must be current. On false the caller
  // drops Impl, whose destructor frees what was already made.
  bool InitGl() {
    log::Info("renderer: {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    pieceProgram = GlProgram::Create("piece", shaders::kPieceVertex, shaders::kPieceFragment, desktop);
    uiProgram = GlProgram::Create("interface", shaders::kUiVertex, shaders::kUiFragment, desktop);
    particleProgram = GlProgram::Create("particles", shaders::kParticleVertex, shaders::kParticleFragment, desktop);
    if (!pieceProgram || !uiProgram || !particleProgram) return false;
    const GlProgram& p = *pieceProgram;
    pu = {p.Uniform("uModel"),      p.Uniform("uViewProjection"), p.Uniform("uNormalMatrix"), p.Uniform("uColor"),
          p.Uniform("uEmission"),   p.Uniform("uAmbient"),        p.Uniform("uUnlit"),        p.Uniform("uDirCount"),
          p.Uniform("uDirTo"),      p.Uniform("uDirColor"),       p.Uniform("uPointCount"),   p.Uniform("uPointPos"),
          p.Uniform("uPointColor"), p.Uniform("uPointRange"), p.Uniform("uEye"),
          p.Uniform("uBaseTex"),    p.Uniform("uEmissionTex"),   p.Uniform("uAlphaCutoff"),  p.Uniform("uSpecular"),
          p.Uniform("uShininess")};
    const GlProgram& u = *uiProgram;
    uu = {u.Uniform("uRect"), u.Uniform("uScreen"), u.Uniform("uUv"), u.Uniform("uTexture"), u.Uniform("uTint")};
    const GlProgram& pt = *particleProgram;
    ptu = {pt.Uniform("uViewProjection"), pt.Uniform("uRight"), pt.Uniform("uUp")};

    // Every shape in one buffer pair, built once; indices already offset per shape.
    std::vector<ShapeVertex> vertices;
    std::vector<std::uint16_t> indices;
    for (int s = 0; s < kShapeCount; ++s) {
      const ShapeMesh mesh = BuildShapeMesh(static_cast<MeshRenderer::Shape>(s));
      // If the shapes before this one hold 24 vertices and 36 indices, its indices are raised by
      // 24 and its range starts at byte 72.
      const auto base = static_cast<std::uint16_t>(vertices.size());
      ranges[static_cast<std::size_t>(s)] = {static_cast<GLsizei>(mesh.indices.size()),
                                             indices.size() * sizeof(std::uint16_t)};
      vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
      for (std::uint16_t i : mesh.indices) indices.push_back(static_cast<std::uint16_t>(base + i));
    }
    // The 16-bit casts in the loop wrap at 65536, so the total has to stay below that.
    ENG_ASSERT(vertices.size() < 65536, "shape meshes must fit 16-bit indices");
    glGenVertexArrays(1, &meshVao);
    glBindVertexArray(meshVao);
    glGenBuffers(1, &meshVbo);
    glBindBuffer(GL_ARRAY_BUFFER, meshVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ShapeVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &meshIbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, meshIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ShapeVertex),
                          reinterpret_cast<const void*>(offsetof(ShapeVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(ShapeVertex),
                          reinterpret_cast<const void*>(offsetof(ShapeVertex, normal)));
    // Shapes have no texture coordinates or baked shade: constant values stand in
    // (attributes 2 and 3 stay disabled outside model meshes' arrays).
    glVertexAttrib2f(2, 0, 0);
    glVertexAttrib4f(3, 1, 1, 1, 1);

    // Corners in triangle-strip order: (0,0), (1,0), (0,1), (1,1). The interface quad and the
    // particle billboards share them.
    const float corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glGenVertexArrays(1, &quadVao);
    glBindVertexArray(quadVao);
    glGenBuffers(1, &quadVbo);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);

    glGenVertexArrays(1, &particleVao);
    glBindVertexArray(particleVao);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);  // quadVbo is still bound
    glGenBuffers(1, &particleVbo);
    // An attribute keeps the buffer that was bound when its pointer was set, so attribute 0 goes
    // on reading quadVbo after this bind.
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo);
    glEnableVertexAttribArray(1);
    // A divisor of 1 advances the attribute once per instance, so all four corners of a quad see
    // the same particle.
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribDivisor(2, 1);
    PointParticleAttributes(0);
    glBindVertexArray(0);
    return true;
  }

  // Offscreen this does nothing. A window that reports 0 pixels still counts as 1, which keeps the
  // frame from being empty.
  void SyncWindowSize() {
    if (!window) return;
    width = std::max(window->drawableWidth(), 1);
    height = std::max(window->drawableHeight(), 1);
  }

  // The engine given by the caller wins; otherwise one is created on first need. Build asks only
  // when it meets a text to draw, so a frame without texts creates none. May return null, which
  // makes Build skip texts.
  TextRenderer* TextEngine() {
    if (text) return text;
    if (!triedOwnText) {
      // Set before the attempt, so that a failure is neither retried nor logged again each frame.
      triedOwnText = true;
      ownText = TextRenderer::Create();
      if (!ownText) log::Warn("renderer: no fonts found; texts are not drawn");
    }
    return ownText.get();
  }

  // Draws one primitive of a model or one built-in shape. The piece program must be in use with
  // the camera's uniforms set, and boundVao must match GL's state; DrawCamera sees to all three.
  void DrawPiece(const PieceDraw& p) {
    // Cameras look along +Z (a left-handed view), which turns outward faces clockwise
    // on screen; a mirrored piece turns them back.
    glFrontFace(p.mirrored ? GL_CCW : GL_CW);
    glUniformMatrix4fv(pu.model, 1, GL_FALSE, glm::value_ptr(p.model));
    glUniformMatrix3fv(pu.normalMatrix, 1, GL_FALSE, glm::value_ptr(p.normalMatrix));
    glUniform4fv(pu.color, 1, glm::value_ptr(p.color));
    glUniform3fv(pu.emission, 1, glm::value_ptr(p.emission));
    const Material* mat = p.material;
    // Smoothness is the reverse of roughness and acts squared. A roughness of 0.5 gives smooth
    // 0.5, so specular is 0.6 × 0.25 = 0.15 and shininess 6 + 90 × 0.25 = 28.5. No material counts
    // as fully rough: 0 and 6.
    const float smooth = mat ? 1.f - std::clamp(mat->roughness, 0.f, 1.f) : 0.f;
    glUniform1f(pu.specular, 0.6f * smooth * smooth);
    glUniform1f(pu.shininess, 6.f + 90.f * smooth * smooth);
    // Only masked materials send their cutoff. For the others -1 lies below every alpha from 0 to
    // 1, so none falls under it.
    glUniform1f(pu.alphaCutoff, mat && mat->alpha == Material::Alpha::Mask ? mat->alphaCutoff : -1.f);
    // The unit is chosen before PictureOnGpu runs, because an upload binds its texture to the
    // active unit.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, mat ? PictureOnGpu(mat->emissionTexture) : textures.white());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, mat ? PictureOnGpu(mat->baseTexture) : textures.white());
    if (p.mesh) {
      const GpuMesh& g = MeshOnGpu(*p.mesh);
      // MeshOnGpu may have just bound and recorded this array during an upload, so the test comes
      // after it.
      if (boundVao != g.vao) glBindVertexArray(g.vao);
      boundVao = g.vao;
      // An index past the uploaded primitives draws nothing and is left out of the counters.
      if (p.primitive >= g.primitives.size()) return;
      const MeshRange& r = g.primitives[p.primitive];
      glDrawElements(GL_TRIANGLES, r.count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(r.offsetBytes));
    } else {
      if (boundVao != meshVao) glBindVertexArray(meshVao);
      boundVao = meshVao;
      const MeshRange& r = ranges[static_cast<std::size_t>(p.shape)];
      glDrawElements(GL_TRIANGLES, r.count, GL_UNSIGNED_SHORT, reinterpret_cast<const void*>(r.offsetBytes));
    }
    ++stats.drawCalls;
    ++stats.pieces;
  }

  // Points the instance attributes of particleVao at the particle `first` of the frame's
  // buffer (ES 3.0 has no base instance); particleVao and particleVbo must be bound.
  static void PointParticleAttributes(std::uint32_t first) {
    constexpr auto stride = static_cast<GLsizei>(sizeof(ParticleVertex));
    // A particle takes 32 bytes, so a batch whose first particle is number 10 starts at byte 320.
    const std::size_t base = std::size_t{first} * sizeof(ParticleVertex);
    // Four floats from `position` on take in `size`, which follows it directly: one attribute
    // carries both centre and diameter.
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(ParticleVertex, position)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(ParticleVertex, color)));
  }

  // Opaque pieces are drawn, depth written; the transparent list follows it, switching
  // between the piece and particle programs as the sorted order asks.
  void DrawCamera(const CameraDraw& cam) {
    glUseProgram(pieceProgram->id());
    // DrawInterface and Submit bind arrays without recording them, so the mirror is set afresh for
    // each camera.
    glBindVertexArray(meshVao);
    boundVao = meshVao;
    glUniformMatrix4fv(pu.viewProjection, 1, GL_FALSE, glm::value_ptr(cam.viewProjection));
    glUniform3fv(pu.eye, 1, glm::value_ptr(cam.eye));
    glUniform1i(pu.baseTex, 0);
    glUniform1i(pu.emissionTex, 1);
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so a piece lying exactly on an earlier one is still drawn.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    for (std::uint32_t i : cam.opaque) DrawPiece(list.pieces[i]);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent things are still tested against the opaque depth but write none of their own, so
    // one of them cannot cut a hole into another that it overlaps.
    glDepthMask(GL_FALSE);
    // `onPieces` tells which program is in use, so a run of the same kind switches nothing: piece,
    // batch, batch, piece makes two switches. `particleCamera` notes that this camera's uniforms
    // have been sent; a program keeps them while another one is in use.
    bool onPieces = true, particleCamera = false;
    for (const TransparentDraw& t : cam.transparent) {
      if (t.kind == TransparentDraw::Kind::Piece) {
        if (!onPieces) {
          glUseProgram(pieceProgram->id());
          glBindVertexArray(meshVao);
          boundVao = meshVao;
          glEnable(GL_CULL_FACE);
          onPieces = true;
        }
        DrawPiece(list.pieces[t.index]);
        continue;
      }
      if (onPieces) {
        glUseProgram(particleProgram->id());
        glBindVertexArray(particleVao);
        boundVao = particleVao;
        // PointParticleAttributes takes its buffer from this binding, and an upload in MeshOnGpu
        // may have left a mesh's buffer there.
        glBindBuffer(GL_ARRAY_BUFFER, particleVbo);
        // A billboard's winding depends on which way its axes happen to turn; no culling.
        glDisable(GL_CULL_FACE);
        onPieces = false;
        if (!particleCamera) {
          glUniformMatrix4fv(ptu.viewProjection, 1, GL_FALSE, glm::value_ptr(cam.viewProjection));
          glUniform3fv(ptu.right, 1, glm::value_ptr(cam.right));
          glUniform3fv(ptu.up, 1, glm::value_ptr(cam.up));
          particleCamera = true;
        }
      }
      const ParticleBatch& b = list.particleBatches[t.index];
      // Moves the instance attributes to this batch; the draw then repeats the four corners once
      // per particle.
      PointParticleAttributes(b.first);
      glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(b.count));
      ++stats.drawCalls;
      stats.particles += static_cast<int>(b.count);
    }
    glDepthMask(GL_TRUE);
  }

  // The piece program must be in use, as uniform calls act on the current program. Once per frame
  // is enough for all cameras, because the values survive the switches to the particle program.
  void SetLightUniforms() {
    const LightSet& l = list.lights;
    glUniform3fv(pu.ambient, 1, glm::value_ptr(l.ambient));
    glUniform1i(pu.unlit, l.unlit ? 1 : 0);
    glUniform1i(pu.dirCount, l.directionalCount);
    // Arrays go up at full length whatever the count is; the vectors lie back to back, so a
    // pointer to the first reaches them all.
    glUniform3fv(pu.dirTo, LightSet::kMaxDirectional, glm::value_ptr(l.directionalTo[0]));
    glUniform3fv(pu.dirColor, LightSet::kMaxDirectional, glm::value_ptr(l.directionalColor[0]));
    glUniform1i(pu.pointCount, l.pointCount);
    glUniform3fv(pu.pointPos, LightSet::kMaxPoint, glm::value_ptr(l.pointPosition[0]));
    glUniform3fv(pu.pointColor, LightSet::kMaxPoint, glm::value_ptr(l.pointColor[0]));
    glUniform1fv(pu.pointRange, LightSet::kMaxPoint, l.pointRange.data());
  }

  // Undoes the camera state (scissor, depth test, culling, viewport) and draws over the whole
  // frame. Without a depth test, later entries cover earlier ones.
  void DrawInterface() {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glViewport(0, 0, width, height);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // textures hold premultiplied colour
    glUseProgram(uiProgram->id());
    glBindVertexArray(quadVao);
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(uu.texture, 0);
    glUniform2f(uu.screen, static_cast<float>(width), static_cast<float>(height));
    // Texture rows run top to bottom; the quad's corner (0, 0) is its lower left.
    glUniform4f(uu.uv, 0, 1, 1, 0);
    for (const UiDraw& d : list.ui) {
      GLuint tex = textures.white();
      Rect r = d.rect;
      const GlTexture* t = nullptr;
      switch (d.source) {
        case UiDraw::Source::Color:
          break;
        case UiDraw::Source::Sprite:
          // When this gives null, the rectangle is still drawn with the white texture, unlike the
          // pictures and texts below, which are skipped.
          t = textures.Sprite(*d.sprite, resources);
          break;
        case UiDraw::Source::Picture:
        case UiDraw::Source::Text:
          // A picture that cannot be drawn shows nothing rather than a white block.
          t = d.source == UiDraw::Source::Text ? textures.Text(d.text) : textures.Picture(d.picture);
          if (!t) continue;
          break;
      }
      if (t) {
        tex = t->id;
        if (d.preserveAspect && t->width > 0 && t->height > 0) {
          // Largest rectangle of the picture's shape centred in the given one.
          const float s = std::min(r.w / static_cast<float>(t->width), r.h / static_cast<float>(t->height));
          // A 50×50 picture in a 200×100 rectangle has s = min(4, 2) = 2, so it becomes 100×100
          // and moves 50 to the right.
          const float w = static_cast<float>(t->width) * s, h = static_cast<float>(t->height) * s;
          r = Rect{r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
        }
      }
      glBindTexture(GL_TEXTURE_2D, tex);
      glUniform4f(uu.rect, r.x, r.y, r.w, r.h);
      const Color& c = d.color;
      // The tint arrives with straight alpha but the blend expects premultiplied colour: (1, 0.5,
      // 0) at alpha 0.5 is sent as (0.5, 0.25, 0, 0.5).
      glUniform4f(uu.tint, c.r * c.a, c.g * c.a, c.b * c.a, c.a);
      glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
      ++stats.drawCalls;
      ++stats.uiElements;
    }
    glBindVertexArray(0);
  }

  // Draws the list that BuildDrawLists left and starts the counters from zero. It reads the list
  // without changing it.
  void Submit() {
    MakeCurrent();
    stats = RenderStats{};
    stats.cameras = static_cast<int>(list.cameras.size());
    stats.texts = list.textCount;
    glBindFramebuffer(GL_FRAMEBUFFER, TargetFramebuffer());
    // The masks and the scissor limit glClear as well as drawing, so what the last frame left set
    // must be undone before the clear.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    // What no camera covers stays black rather than whatever the buffer held.
    glClearColor(0, 0, 0, 1);
    // glClearDepthf is ES (and GL 4.1); a 3.3 core context has only the double version.
    if (desktop)
      glClearDepth(1.0);
    else
      glClearDepthf(1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glUseProgram(pieceProgram->id());
    SetLightUniforms();
    if (!list.particles.empty()) {
      // One upload for the frame; a fresh store each time lets the driver keep the last
      // frame's copy for the GPU while this one is written.
      glBindBuffer(GL_ARRAY_BUFFER, particleVbo);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.particles.size() * sizeof(ParticleVertex)),
                   list.particles.data(), GL_STREAM_DRAW);
    }
    for (const CameraDraw& cam : list.cameras) {
      glViewport(cam.x, cam.y, cam.w, cam.h);
      // glClear ignores the viewport but obeys the scissor, which keeps the clear of a camera with
      // a small viewport inside its own rectangle.
      glScissor(cam.x, cam.y, cam.w, cam.h);
      glEnable(GL_SCISSOR_TEST);
      // With the mask off, the depth clear below would have no effect.
      glDepthMask(GL_TRUE);
      switch (cam.clear) {
        case Camera::ClearFlags::SolidColor:
          glClearColor(cam.background.r, cam.background.g, cam.background.b, 1);
          glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
          break;
        case Camera::ClearFlags::Depth:
          // Keeps the colours of earlier cameras but forgets their depth, so this camera's pieces
          // land on top of them.
          glClear(GL_DEPTH_BUFFER_BIT);
          break;
        case Camera::ClearFlags::Nothing:
          break;
      }
      // Comes after the clear, so a camera with nothing to draw still paints its background.
      if (cam.opaque.empty() && cam.transparent.empty()) continue;
      DrawCamera(cam);
    }
    glBindVertexArray(0);
    DrawInterface();
    textures.EndFrame();
    stats.textures = static_cast<int>(textures.size());

    // Only the first frame with an error is logged. The loop empties the remaining error flags,
    // which would otherwise be taken for errors of the next frame.
    GLenum err = glGetError();
    if (err != GL_NO_ERROR) {
      if (!warnedGlError) log::Error("renderer: GL error 0x{:x} during the frame", err);
      warnedGlError = true;
      while (glGetError() != GL_NO_ERROR) {
      }
    }
  }
};

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here, where Impl is a complete type, as the unique_ptr needs in order to delete it.
Renderer::~Renderer() = default;

// Gives null when the size, the context, a shader program or the framebuffer fails. Impl takes
// over the context before any GL object is made, so on a late failure its destructor can still
// make the context current and clean up.
std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height) {
  if (width < 1 || height < 1 || width > kMaxFrameSide || height > kMaxFrameSide) {
    log::Error("renderer: offscreen frame {}x{} is outside 1..{}", width, height, kMaxFrameSide);
    return nullptr;
  }
  auto context = OffscreenContext::Create();
  if (!context) return nullptr;
  auto impl = std::make_unique<Impl>();
  // Read before the next line moves `context` away.
  impl->desktop = context->desktopGl();
  impl->offscreen = std::move(context);
  if (!impl->InitGl() || !impl->MakeFramebuffer(width, height)) return nullptr;
  return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

// Keeps a pointer to the window and gives null when a shader program fails.
std::unique_ptr<Renderer> Renderer::CreateForWindow(Window& window) {
  window.MakeCurrent();
  auto impl = std::make_unique<Impl>();
  impl->window = &window;
  impl->desktop = window.desktopGl();
  if (!impl->InitGl()) return nullptr;
  impl->SyncWindowSize();
  return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

int Renderer::width() const { return impl_->width; }
int Renderer::height() const { return impl_->height; }

// Only for offscreen frames; a window's size is picked up by BuildDrawLists. The new target does
// not carry over the old picture, so render again before reading pixels.
void Renderer::Resize(int width, int height) {
  if (!impl_->offscreen || (width == impl_->width && height == impl_->height)) return;
  impl_->MakeCurrent();
  const int oldW = impl_->width, oldH = impl_->height;
  // A refused size has left the old target standing, while an incomplete framebuffer has deleted
  // it; building the old size again covers both.
  if (!impl_->MakeFramebuffer(width, height)) impl_->MakeFramebuffer(oldW, oldH);
}

// Null goes back to the renderer's own engine. The caller keeps ownership, and the engine must
// live as long as it is set here.
void Renderer::SetTextRenderer(TextRenderer* text) { impl_->text = text; }

void Renderer::Render(World& world, Resources* resources) {
  BuildDrawLists(world, resources);
  Submit();
}

void Renderer::BuildDrawLists(World& world, Resources* resources) {
  Impl& m = *impl_;
  // The size is read before Build, which works out viewports and layout in pixels from it; Submit
  // then uses the same size even if the window has changed since.
  m.SyncWindowSize();
  m.resources = resources;
  m.list.Build(
      world, [&m] { return m.TextEngine(); }, m.width, m.height);
}

void Renderer::Submit() { impl_->Submit(); }

// Returns only when GL has completed every command given so far.
void Renderer::Finish() {
  impl_->MakeCurrent();
  glFinish();
}

Picture Renderer::ReadPixels() const { return ReadPixels(0, 0, impl_->width, impl_->height); }

// Reads a rectangle, given in pixels from the lower left, as packed RGB. An empty rectangle gives
// a picture without pixels and makes no GL call.
Picture Renderer::ReadPixels(int x, int y, int w, int h) const {
  Impl& m = *impl_;
  ENG_ASSERT(x >= 0 && y >= 0 && w >= 0 && h >= 0 && x + w <= m.width && y + h <= m.height,
             "ReadPixels rectangle must lie inside the frame");
  Picture pic;
  pic.width = w;
  pic.height = h;
  pic.channels = 3;
  if (w == 0 || h == 0) return pic;
  m.MakeCurrent();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m.TargetFramebuffer());
  // A swap leaves the back buffer's contents undefined, so a window's frame has to be read before
  // it is presented.
  if (!m.offscreen) glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL ES guarantees RGBA bytes for reading this kind of buffer, so alpha is fetched too and
  // dropped in the loop below.
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  pic.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
  // GL rows run bottom to top; pictures top to bottom.
  for (int row = 0; row < h; ++row) {
    // With h = 3, picture row 0 comes from GL row 2 and row 2 from GL row 0.
    const std::uint8_t* src = rgba.data() + static_cast<std::size_t>(h - 1 - row) * static_cast<std::size_t>(w) * 4;
    std::uint8_t* dst = pic.pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(w) * 3;
    for (int col = 0; col < w; ++col) {
      dst[col * 3 + 0] = src[col * 4 + 0];
      dst[col * 3 + 1] = src[col * 4 + 1];
      dst[col * 3 + 2] = src[col * 4 + 2];
    }
  }
  return pic;
}

// Counters of the latest Submit; the reference stays valid while the renderer lives, but the next
// Submit overwrites its contents.
const RenderStats& Renderer::stats() const { return impl_->stats; }

// Model meshes are released along with the textures, and the next Submit uploads again those it
// draws.
void Renderer::ReleaseTextures() {
  impl_->MakeCurrent();
  impl_->textures.Clear();
  impl_->ClearModelData();
}

}  // namespace eng
