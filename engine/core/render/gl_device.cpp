/*
 * Draws the game's picture with OpenGL 2.1 in a window owned by the caller. The first reset makes
 * the context, the shader programs and two streaming buffers, and drawing before that does
 * nothing. Most state setters either touch GL at once or just record a value. The recorded
 * texture, sampler, point sprite and matrix values meet in prepareDraw, which brings GL up to date
 * before each draw. Draws then upload their vertices, pick a vertex layout and issue one GL call.
 * Copies of what GL was last given let unchanged settings be skipped, so GL state changed without
 * updating those copies would go unnoticed.
 */
#include "engine/core/render/gl_device.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/platform/graphics_driver.h"

namespace ZOR {

namespace {

// Locations shared by all the programs. Because they are the same everywhere, attribute pointers
// set for one program stay right after a switch to another.
enum Attribute : GLuint { ATTR_POSITION = 0, ATTR_COLOR = 1, ATTR_TEXCOORD = 2, ATTR_POINT_SIZE = 3 };

// Colours arrive as packed ARGB, whose bytes in memory run B, G, R, A.
const char* const kVertexShader = R"(#version 120
uniform mat4 uMatrix;
attribute vec3 aPosition;
attribute vec4 aColor;
attribute vec2 aTexCoord;
attribute float aPointSize;
varying vec4 vColor;
varying vec2 vTexCoord;
void main() {
    gl_Position = uMatrix * vec4(aPosition, 1.0);
    gl_PointSize = max(aPointSize, 1.0);
    vColor = aColor.bgra;
    vTexCoord = aTexCoord;
}
)";

// One program for each kind of draw rather than one that branches on
// uniforms: a software rasteriser runs the fragment program for every pixel,
// and the plain forms are the ones it draws fastest.
const char* const kFragmentShaders[] = {
    // PROGRAM_COLOR
    R"(#version 120
varying vec4 vColor;
void main() { gl_FragColor = vColor; }
)",
    // PROGRAM_TEXTURE
    R"(#version 120
uniform sampler2D uTexture;
varying vec4 vColor;
varying vec2 vTexCoord;
void main() { gl_FragColor = vColor * texture2D(uTexture, vTexCoord); }
)",
    // PROGRAM_POINT_SPRITE
    R"(#version 120
uniform sampler2D uTexture;
varying vec4 vColor;
void main() { gl_FragColor = vColor * texture2D(uTexture, gl_PointCoord); }
)",
};

// True when the shader or program reports success; otherwise its log goes to standard error.
bool succeeded(GLuint object, GLenum status, PFNGLGETSHADERIVPROC getStatus, PFNGLGETSHADERINFOLOGPROC getLog,
               const char* what) {
    // Shaders and programs have separate query functions in GL, so the caller passes the matching
    // pair and this one check serves both compiling and linking.
    GLint ok = GL_FALSE;
    getStatus(object, status, &ok);
    if (ok == GL_TRUE) return true;
    // Zero-filled, and the driver is offered one byte less than the size, so the text ends in a
    // null even if the log is cut short or nothing is written.
    char log[1024] = {};
    getLog(object, sizeof log - 1, nullptr, log);
    std::fprintf(stderr, "render device: %s: %s\n", what, log);
    return false;
}

// Returns 0 on failure, which GL never uses as the name of a real shader, so callers can test the
// result directly. On success the caller owns the shader and must delete it.
GLuint compileShader(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    if (!succeeded(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, "shader does not compile")) {
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Every filter other than FILTER_POINT becomes plain linear. No mipmap filter is chosen, since
// textures here have a single level.
GLenum glFilter(ZC_RENDER_DEVICE::Filter filter) {
    return filter == ZC_RENDER_DEVICE::FILTER_POINT ? GL_NEAREST : GL_LINEAR;
}

// A value matching no case is drawn as triangles; elementsPer falls back the same way, so the two
// agree on the count.
GLenum glPrimitive(ZC_RENDER_DEVICE::Primitive primitive) {
    switch (primitive) {
        case ZC_RENDER_DEVICE::DRAW_POINTS:
            return GL_POINTS;
        case ZC_RENDER_DEVICE::DRAW_LINES:
            return GL_LINES;
        case ZC_RENDER_DEVICE::DRAW_TRIANGLES:
            break;
    }
    return GL_TRIANGLES;
}

// Vertices or indices used by one primitive: 4 triangles take 12, 4 lines take 8.
int elementsPer(ZC_RENDER_DEVICE::Primitive primitive) {
    switch (primitive) {
        case ZC_RENDER_DEVICE::DRAW_POINTS:
            return 1;
        case ZC_RENDER_DEVICE::DRAW_LINES:
            return 2;
        case ZC_RENDER_DEVICE::DRAW_TRIANGLES:
            break;
    }
    return 3;
}

// Errors of earlier calls must not be taken for the failure of the next one.
void discardErrors() {
    // GL may hold several error flags and hands back one per call, so a single call might not
    // empty them.
    while (glGetError() != GL_NO_ERROR) {
    }
}

// While a buffer is bound, GL reads the pointer argument of an attribute as a byte offset into
// that buffer, hence the cast from a number.
const void* offsetOf(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

// Makes no GL call, as there is no context yet; these are just the sampler settings that the first
// textured draw will apply.
ZC_GL_DEVICE::ZC_GL_DEVICE(SDL_Window* window) : window_(window) {
    const char* finish = std::getenv("NONOGRAM_FINISH_FRAMES");
    finishFrames_ = finish && std::strcmp(finish, "1") == 0;
    sampler_.minification = GL_NEAREST;
    sampler_.magnification = GL_NEAREST;
    sampler_.wrapS = GL_REPEAT;
    sampler_.wrapT = GL_REPEAT;
}

// The GL objects belong to the context, so it must be current while they are deleted and must go
// last. Without a context none of them were made. The window is left to its owner.
ZC_GL_DEVICE::~ZC_GL_DEVICE() {
    if (!context_) return;
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    for (const auto& entry : textureSamplers_) glDeleteTextures(1, &entry.first);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    for (const Program& program : programs_) glDeleteProgram(program.id);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
}

bool ZC_GL_DEVICE::createContext() {
    if (!window_) return false;
    // SDL reads these attributes when it creates the context, so they have to be set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GLContext context = SDL_GL_CreateContext(window_);
    if (!context) {
        std::fprintf(stderr, "render device: no OpenGL context: %s\n", SDL_GetError());
        return false;
    }
    context_ = context;
    keepGraphicsDriverLoaded();
    // The version comes as ten times the major number plus the minor one, so 2.1 is 21. It is read
    // from the current context, which SDL has just made this one.
    if (epoxy_gl_version() < 21) {
        std::fprintf(stderr, "render device: OpenGL 2.1 is needed, the driver has %d.%d\n", epoxy_gl_version() / 10,
                     epoxy_gl_version() % 10);
        return false;
    }
    // Wait for the display where it can; the loop paces itself where it cannot.
    if (SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
    if (!createPrograms()) return false;
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // The only buffers: bound once for the context's life.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Draws upload with glBufferData and never bind, so binding another buffer to either target
    // elsewhere would send their data to the wrong place.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    // Texels are four bytes each, so a row of any width is already a multiple of four (3 texels
    // are 12 bytes) and GL expects no padding between rows.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    return true;
}

// Builds every program around one shared vertex shader and stops at the first that fails. Needs
// the context to be current.
bool ZC_GL_DEVICE::createPrograms() {
    GLuint vertex = compileShader(GL_VERTEX_SHADER, kVertexShader);
    if (!vertex) return false;
    bool linked = true;
    for (int kind = 0; kind < PROGRAM_COUNT && linked; ++kind) {
        GLuint fragment = compileShader(GL_FRAGMENT_SHADER, kFragmentShaders[kind]);
        if (!fragment) {
            linked = false;
            break;
        }
        Program& program = programs_[kind];
        program.id = glCreateProgram();
        glAttachShader(program.id, vertex);
        glAttachShader(program.id, fragment);
        // Locations take effect at linking, so they must be bound before glLinkProgram.
        glBindAttribLocation(program.id, ATTR_POSITION, "aPosition");
        glBindAttribLocation(program.id, ATTR_COLOR, "aColor");
        glBindAttribLocation(program.id, ATTR_TEXCOORD, "aTexCoord");
        glBindAttribLocation(program.id, ATTR_POINT_SIZE, "aPointSize");
        glLinkProgram(program.id);
        // The shader is attached, so this only marks it; GL frees it when the program goes. Doing
        // it before the link check covers the failing path too.
        glDeleteShader(fragment);
        linked = succeeded(program.id, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, "shaders do not link");
        if (!linked) break;
        glUseProgram(program.id);
        program.matrixUniform = glGetUniformLocation(program.id, "uMatrix");
        const GLint sampler = glGetUniformLocation(program.id, "uTexture");
        // Sets the sampler to texture unit 0, the unit in use throughout. glUniform1i writes to
        // the current program, hence the glUseProgram above. The colour program has no uTexture
        // and gets -1 here.
        if (sampler >= 0) glUniform1i(sampler, 0);
    }
    glDeleteShader(vertex);
    // The loop called glUseProgram behind the back of this record, so it is marked unknown and the
    // first draw selects its program afresh.
    usedProgram_ = -1;
    return linked;
}

// Creates the context on the first call; later calls keep it along with its textures and programs.
// The size and fullscreen arguments are unused, because beginScene reads the size from the window.
// Filters and point sprites go back to their defaults, while addressing, matrices and the bound
// texture stay as they were.
bool ZC_GL_DEVICE::reset(int, int, bool) {
    if (!context_ && !createContext()) return false;
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    // The picture fills whatever drawable the window has; the letterbox lives in the projection.
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    // Without this GL ignores gl_PointSize and gives all points one fixed size; without point
    // sprites below, gl_PointCoord would not run across the point.
    glEnable(GL_VERTEX_PROGRAM_POINT_SIZE);
    glEnable(GL_POINT_SPRITE);
    glDepthFunc(GL_LEQUAL);  // same-depth layers of a 2-D picture must all pass
    sampler_.minification = GL_NEAREST;
    sampler_.magnification = GL_NEAREST;
    pointSprites_ = false;
    matrixDirty_ = true;
    return true;
}

// Once made, the context counts as usable for good, so a reset is asked for only before the first
// one succeeds in making it.
ZC_RENDER_DEVICE::Cooperation ZC_GL_DEVICE::cooperation() {
    return context_ ? COOPERATION_OK : COOPERATION_NEEDS_RESET;
}

bool ZC_GL_DEVICE::beginScene() {
    if (!context_) return false;
    int drawableWidth = 0, drawableHeight = 0;
    // Asked every frame, so a resized window is followed without a reset. The drawable size is in
    // pixels, which can differ from the window size on high-density displays.
    SDL_GL_GetDrawableSize(window_, &drawableWidth, &drawableHeight);
    glViewport(0, 0, drawableWidth, drawableHeight);
    return true;
}

bool ZC_GL_DEVICE::clear(ZS_COLOR color, float depth, int stencil) {
    // Splits packed ARGB into fractions: 0xFF336699 gives red 51/255 = 0.2, green 0.4, blue 0.6
    // and alpha 1.
    glClearColor(((color >> 16) & 0xFF) / 255.0f, ((color >> 8) & 0xFF) / 255.0f, (color & 0xFF) / 255.0f,
                 (color >> 24) / 255.0f);
    GLbitfield buffers = GL_COLOR_BUFFER_BIT;
    // Nothing writes depth or stencil until a draw tests depth, so until then
    // clearing them each frame would only double the rasteriser's work.
    depthClearValue_ = depth;
    stencilClearValue_ = stencil;
    if (depthUsed_) {
        glClearDepth(depth);
        glClearStencil(stencil);
        buffers |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    }
    // Clears out older errors so that the result below speaks for this glClear.
    discardErrors();
    glClear(buffers);
    return glGetError() == GL_NO_ERROR;
}

void ZC_GL_DEVICE::endScene() {}

void ZC_GL_DEVICE::present() {
    // Without a display a swap does not make the software rasteriser draw:
    // benchmarks ask for each frame to be finished, so that they measure
    // frames that were drawn.
    if (finishFrames_) glFinish();
    SDL_GL_SwapWindow(window_);
}

void ZC_GL_DEVICE::setBlending(bool on) { on ? glEnable(GL_BLEND) : glDisable(GL_BLEND); }

// Sets only the blend factors; setBlending decides whether they apply. With source 0.8 at alpha
// 0.5 over 0.6, additive gives 0.4 + 0.6 = 1.0 and normal gives 0.4 + 0.3 = 0.7.
void ZC_GL_DEVICE::setAdditive(bool on) { glBlendFunc(GL_SRC_ALPHA, on ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA); }

// Turning the test off in GL also stops depth writes, which is what lets clear leave the depth
// buffer alone until the first call with true. depthUsed_ never goes back to false, so from then
// on each clear includes depth and stencil.
void ZC_GL_DEVICE::setDepthTest(bool on) {
    if (!on) {
        glDisable(GL_DEPTH_TEST);
        return;
    }
    if (!depthUsed_) {
        // The first test of depth: nothing has written depth yet this frame,
        // so clearing it now is what the frame's own clear would have done.
        depthUsed_ = true;
        glClearDepth(depthClearValue_);
        glClearStencil(stencilClearValue_);
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
}

// No lights are ever set up and normals are never used, so lighting has nothing to change.
void ZC_GL_DEVICE::setLighting(bool) {}

// Only recorded here. GL keeps filters per texture, and the texture to be drawn may not be bound
// yet, so prepareDraw applies them. The same goes for setAddressing.
void ZC_GL_DEVICE::setFilter(Filter minification, Filter magnification) {
    sampler_.minification = static_cast<int>(glFilter(minification));
    sampler_.magnification = static_cast<int>(glFilter(magnification));
}

void ZC_GL_DEVICE::setPointSprites(bool on) { pointSprites_ = on; }

void ZC_GL_DEVICE::setAddressing(bool wrapU, bool wrapV) {
    sampler_.wrapS = wrapU ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    sampler_.wrapT = wrapV ? GL_REPEAT : GL_CLAMP_TO_EDGE;
}

void ZC_GL_DEVICE::setAntialias(bool on) {
    // The renderer passes this bit on with every change of state; only a change reaches the driver.
    const int wanted = on ? 1 : 0;
    if (wanted == antialias_) return;
    antialias_ = wanted;
    if (on) {
        glEnable(GL_MULTISAMPLE);
        glEnable(GL_LINE_SMOOTH);
    } else {
        glDisable(GL_MULTISAMPLE);
        glDisable(GL_LINE_SMOOTH);
    }
}

void ZC_GL_DEVICE::setWorld(const ZS_MATRIX& matrix) {
    // An unchanged world matrix costs neither a multiplication nor an upload. The comparison is by
    // bytes, so 0.0 and -0.0 count as different, which merely causes a recalculation.
    if (std::memcmp(&matrix, &world_, sizeof matrix) == 0) return;
    world_ = matrix;
    matrixDirty_ = true;
}

void ZC_GL_DEVICE::setView(const ZS_MATRIX& matrix) {
    view_ = matrix;
    matrixDirty_ = true;
}

void ZC_GL_DEVICE::setProjection(const ZS_MATRIX& matrix) {
    projection_ = matrix;
    matrixDirty_ = true;
}

// Returns 0 on failure, the same value that stands for no texture in bindTexture. The texture
// bound for drawing is unchanged afterwards.
ZC_RENDER_DEVICE::TextureId ZC_GL_DEVICE::createTexture(int width, int height, const ZS_COLOR* texels) {
    if (!context_) return 0;
    GLuint texture = 0;
    discardErrors();
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Declares level 0 to be the only one. GL otherwise expects a full mipmap chain under its
    // default minification filter and treats the texture as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // This format and type pair reads each texel as one 32-bit ARGB value, so colours need no
    // reordering before upload.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, texels);
    // Puts back the texture chosen by bindTexture; prepareDraw sets sampler parameters on whatever
    // GL has bound and trusts it to be boundTexture_.
    glBindTexture(GL_TEXTURE_2D, boundTexture_);
    if (glGetError() != GL_NO_ERROR) {
        std::fprintf(stderr, "render device: no texture of %d by %d\n", width, height);
        glDeleteTextures(1, &texture);
        return 0;
    }
    // Unknown settings, so that the first draw applies the current ones.
    textureSamplers_[texture] = Sampler{-1, -1, -1, -1};
    return texture;
}

// Overwrites texels from the corner at 0, 0 within the existing storage, so width and height must
// not exceed the size given at creation. Sampler settings stay with the texture.
void ZC_GL_DEVICE::updateTexture(TextureId texture, int width, int height, const ZS_COLOR* texels) {
    if (!context_ || texture == 0) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, texels);
    glBindTexture(GL_TEXTURE_2D, boundTexture_);
}

void ZC_GL_DEVICE::deleteTexture(TextureId texture) {
    if (!context_ || texture == 0) return;
    glDeleteTextures(1, &texture);
    // GL may hand the same name out again, so the old settings must not outlive the texture.
    textureSamplers_.erase(texture);
    // GL itself falls back to texture 0 when the bound one is deleted. Keeping the copy in step
    // makes later draws use the plain colour program.
    if (boundTexture_ == texture) boundTexture_ = 0;
}

void ZC_GL_DEVICE::bindTexture(TextureId texture) {
    if (!context_) return;
    boundTexture_ = texture;
    glBindTexture(GL_TEXTURE_2D, texture);
}

// Brings program, matrix and sampler up to date, in that order, since the matrix upload goes to
// whichever program is current. Both draw functions call it before drawing.
void ZC_GL_DEVICE::prepareDraw(bool points) {
    // No texture means plain colour, even for points. Textured points without point sprites use
    // the ordinary texture program, which samples each point at its single texture coordinate.
    const int kind = boundTexture_ == 0 ? PROGRAM_COLOR : points && pointSprites_ ? PROGRAM_POINT_SPRITE : PROGRAM_TEXTURE;
    Program& program = programs_[kind];
    if (kind != usedProgram_) {
        glUseProgram(program.id);
        usedProgram_ = kind;
    }
    if (matrixDirty_) {
        // Direct3D's clip depth runs 0..w, OpenGL's -w..w.
        ZS_MATRIX depthRange;
        // With row vectors these two entries make the new depth 2z - w: z = 0 becomes -w, z = w
        // becomes w, and halfway lands on 0.
        depthRange.m[2][2] = 2;
        depthRange.m[3][2] = -1;
        // Row vectors are multiplied from the left, so the factors stand in the order they apply,
        // with the depth change last, on clip coordinates.
        combinedMatrix_ = world_ * view_ * projection_ * depthRange;
        ++matrixVersion_;
        matrixDirty_ = false;
    }
    // Uniforms belong to a program, so each remembers the version it holds. If the matrix moves to
    // version 5 while the colour program is in use, the texture program still holds an older one
    // and is given the new matrix at its next draw. Versions start at 0 and the first draw makes
    // 1, so no program misses its first upload.
    if (program.matrixVersion != matrixVersion_) {
        // Row-major for row vectors reads as column-major for column vectors: no transpose.
        glUniformMatrix4fv(program.matrixUniform, 1, GL_FALSE, &combinedMatrix_.m[0][0]);
        program.matrixVersion = matrixVersion_;
    }
    const auto found = boundTexture_ ? textureSamplers_.find(boundTexture_) : textureSamplers_.end();
    // Compares with what this texture was last given, not with the last draw, because each texture
    // carries its own settings. A new texture holds -1 throughout, which matches no GL value, so
    // all four are set.
    if (found != textureSamplers_.end() && !(found->second == sampler_)) {
        Sampler& applied = found->second;
        if (applied.minification != sampler_.minification)
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampler_.minification);
        if (applied.magnification != sampler_.magnification)
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampler_.magnification);
        if (applied.wrapS != sampler_.wrapS) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, sampler_.wrapS);
        if (applied.wrapT != sampler_.wrapT) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, sampler_.wrapT);
        applied = sampler_;
    }
}

// Both layouts stream from the one vertex buffer; the attribute pointers only change with the layout.
void ZC_GL_DEVICE::useLayout(Layout layout) {
    // Attribute pointers remember the buffer's name, not its store, so they stay valid when a draw
    // replaces the contents with glBufferData.
    if (layout == layout_) return;
    layout_ = layout;
    glEnableVertexAttribArray(ATTR_POSITION);
    glEnableVertexAttribArray(ATTR_COLOR);
    if (layout == LAYOUT_TRIANGLES) {
        glEnableVertexAttribArray(ATTR_TEXCOORD);
        glDisableVertexAttribArray(ATTR_POINT_SIZE);
        // With its array disabled an attribute takes this constant for every vertex, so points
        // sent through draw are one pixel wide.
        glVertexAttrib1f(ATTR_POINT_SIZE, 1.0f);
        glVertexAttribPointer(ATTR_POSITION, 3, GL_FLOAT, GL_FALSE, sizeof(ZS_VERTEX),
                              offsetOf(offsetof(ZS_VERTEX, x)));
        // Four bytes scaled to 0..1; they arrive in B, G, R, A order and the vertex shader swaps
        // them.
        glVertexAttribPointer(ATTR_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ZS_VERTEX),
                              offsetOf(offsetof(ZS_VERTEX, color)));
        glVertexAttribPointer(ATTR_TEXCOORD, 2, GL_FLOAT, GL_FALSE, sizeof(ZS_VERTEX),
                              offsetOf(offsetof(ZS_VERTEX, u)));
    } else {
        glDisableVertexAttribArray(ATTR_TEXCOORD);
        glVertexAttrib2f(ATTR_TEXCOORD, 0.0f, 0.0f);
        glEnableVertexAttribArray(ATTR_POINT_SIZE);
        glVertexAttribPointer(ATTR_POSITION, 3, GL_FLOAT, GL_FALSE, sizeof(ZS_POINT_VERTEX),
                              offsetOf(offsetof(ZS_POINT_VERTEX, x)));
        glVertexAttribPointer(ATTR_POINT_SIZE, 1, GL_FLOAT, GL_FALSE, sizeof(ZS_POINT_VERTEX),
                              offsetOf(offsetof(ZS_POINT_VERTEX, size)));
        glVertexAttribPointer(ATTR_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ZS_POINT_VERTEX),
                              offsetOf(offsetof(ZS_POINT_VERTEX, color)));
    }
}

void ZC_GL_DEVICE::draw(Primitive primitive, int primitiveCount, const ZS_VERTEX* vertices, int vertexCount,
                        const uint16_t* indices, int indexCount) {
    // GL is not touched for empty input. Index values must stay below vertexCount, as they address
    // only the vertices uploaded here.
    if (!context_ || primitiveCount <= 0 || vertexCount <= 0) return;
    prepareDraw(primitive == DRAW_POINTS);
    // A fresh store each time lets the driver keep drawing from the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount) * sizeof(ZS_VERTEX), vertices, GL_STREAM_DRAW);
    useLayout(LAYOUT_TRIANGLES);
    const int elements = primitiveCount * elementsPer(primitive);
    if (indices && indexCount > 0) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount) * sizeof(uint16_t), indices,
                     GL_STREAM_DRAW);
        // Limited to the indices supplied: 2 triangles want 6, but with 4 given only 4 are read,
        // and GL drops the incomplete second triangle. The null pointer means offset 0 in the
        // bound index buffer.
        glDrawElements(glPrimitive(primitive), elements < indexCount ? elements : indexCount, GL_UNSIGNED_SHORT,
                       nullptr);
    } else {
        // Without indices the vertices are taken in order, limited in the same way by vertexCount.
        glDrawArrays(glPrimitive(primitive), 0, elements < vertexCount ? elements : vertexCount);
    }
}

// Each point brings its own size and colour. Passing true to prepareDraw allows the point sprite
// program, used when a texture is bound and point sprites are on.
void ZC_GL_DEVICE::drawPoints(const ZS_POINT_VERTEX* points, int count) {
    if (!context_ || count <= 0) return;
    prepareDraw(true);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count) * sizeof(ZS_POINT_VERTEX), points, GL_STREAM_DRAW);
    useLayout(LAYOUT_POINTS);
    glDrawArrays(GL_POINTS, 0, count);
}

}  // namespace ZOR
