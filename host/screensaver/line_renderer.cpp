// The line renderer of the screensaver window: every tunnel line is one instance of a quad
// that the vertex stage spans around the segment, and the fragment stage shades as a solid
// anti-aliased stroke with a soft glow. One instanced draw per frame.
#include <QOpenGLContext>
#include <QtGlobal>
#include <cstddef>

#include "host/screensaver/screensaver_window.h"

namespace kavo::host::screensaver {
namespace {

// Byte distance from one line to the next in the buffer; the attribute pointers and the size
// passed to the draw upload both rest on sizeof(LineInstance).
constexpr GLsizei kInstanceStride = GLsizei(sizeof(LineInstance));
constexpr GLsizeiptr kBufferBytes = GLsizeiptr(kTunnelInstanceCapacity * sizeof(LineInstance));
// A change to the capacity or to the size of LineInstance stops the build here, so the GPU layout
// cannot shift unnoticed.
static_assert(kBufferBytes == 1772928);

constexpr char kVertexSource[] = R"(#version 330 core
layout(location = 0) in vec2 start;
layout(location = 1) in vec2 end;
layout(location = 2) in vec4 color;
layout(location = 3) in float width;
uniform vec2 viewport;
out vec2 local;
flat out float lineLength;
flat out float radius;
flat out vec4 tint;
const vec2 corners[6] = vec2[6](vec2(0.0, -1.0), vec2(1.0, -1.0), vec2(0.0, 1.0),
                                vec2(0.0, 1.0), vec2(1.0, -1.0), vec2(1.0, 1.0));
void main() {
    vec2 delta = end - start;
    float len = length(delta);
    vec2 direction = len > 0.0001 ? delta / len : vec2(1.0, 0.0);
    radius = max(0.225, width * 0.5);
    float extent = radius * 6.0 + 1.0;
    vec2 corner = corners[gl_VertexID];
    local = vec2(mix(-extent, len + extent, corner.x), corner.y * extent);
    vec2 point = start + direction * local.x + vec2(-direction.y, direction.x) * local.y;
    gl_Position = vec4(point.x / viewport.x * 2.0 - 1.0, 1.0 - point.y / viewport.y * 2.0,
                       0.0, 1.0);
    lineLength = len;
    tint = color;
}
)";

// Clamping local.x measures the distance to the segment itself, which rounds the ends. At radius 1
// the halo adds about 0.10 at distance 3 and 0.001 at 7, so the quad's edge does not show.
constexpr char kFragmentSource[] = R"(#version 330 core
in vec2 local;
flat in float lineLength;
flat in float radius;
flat in vec4 tint;
out vec4 outputColor;
void main() {
    float d = length(vec2(local.x - clamp(local.x, 0.0, lineLength), local.y));
    float aa = max(0.25, fwidth(d));
    float core = 1.0 - smoothstep(max(0.0, radius - aa), radius + aa, d);
    float halo = exp(-(d * d) / (radius * radius * 9.0)) * 0.28;
    outputColor = vec4(tint.rgb, tint.a * min(1.0, core + halo));
}
)";

// The offset is in bytes from the start of a LineInstance, and the components are floats.
struct AttributeLayout {
    GLuint location;
    GLint components;
    std::size_t offset;
};
// The locations repeat the layout numbers in kVertexSource; change both together.
constexpr AttributeLayout kAttributes[] = {
    {0, 2, offsetof(LineInstance, start)},
    {1, 2, offsetof(LineInstance, end)},
    {2, 4, offsetof(LineInstance, colour)},
    {3, 1, offsetof(LineInstance, width)},
};

}  // namespace

// Needs the context current and the OpenGL functions resolved, which CheckReadiness sees to. The
// shaders come first, so a failure leaves no buffer or vertex array behind.
bool Window::BuildGlResources() {
    program_ = std::make_unique<QOpenGLShaderProgram>();
    if (!program_->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexSource) ||
        !program_->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentSource) ||
        !program_->link()) {
        qWarning("Screensaver shader: %s", qUtf8Printable(program_->log()));
        program_.reset();
        return false;
    }
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Reserves storage without filling it; DrawInstances supplies the contents.
    glBufferData(GL_ARRAY_BUFFER, kBufferBytes, nullptr, GL_STREAM_DRAW);
    for (const AttributeLayout& attribute : kAttributes) {
        glEnableVertexAttribArray(attribute.location);
        // The vertex array records the buffer bound at this moment, so buffer_ must be bound
        // before the loop. The pointer argument is an offset into it.
        glVertexAttribPointer(attribute.location, attribute.components, GL_FLOAT, GL_FALSE,
                              kInstanceStride, reinterpret_cast<const void*>(attribute.offset));
        // Advances once per instance, so the six vertices of a quad read the same line and differ
        // only in gl_VertexID.
        glVertexAttribDivisor(attribute.location, 1);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_FRAMEBUFFER_SRGB);
    // Additive light; the destination alpha is kept.
    glEnable(GL_BLEND);
    // A red of 0.8 at alpha 0.5 adds 0.4 to what is there.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    return true;
}

// The size must be in the same unit as the instance positions: on 800 by 600, the point (400, 150)
// lands at (0, 0.5).
void Window::DrawInstances(const LineInstance* instances, std::size_t count, double width,
                           double height) {
    // An empty frame stays the cleared black one.
    if (count == 0 || !program_) return;
    glBindVertexArray(vertexArray_);
    // The vertex array does not restore this binding, and the upload below goes to whatever buffer
    // is bound.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Re-specified at the used size, so a frame never draws the previous frame's lines.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(count * sizeof(LineInstance)), instances,
                 GL_STREAM_DRAW);
    program_->bind();
    program_->setUniformValue("viewport", float(width), float(height));
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, GLsizei(count));
    program_->release();
}

// OpenGL objects can only be deleted with their context current, hence makeCurrent first.
void Window::ReleaseGlResources() {
    QOpenGLContext* glContext = context();
    if (!ready_ || glContext == nullptr) return;
    if (glContext->makeCurrent(this)) {
        program_.reset();
        glDeleteBuffers(1, &buffer_);
        glDeleteVertexArrays(1, &vertexArray_);
        buffer_ = 0;
        vertexArray_ = 0;
        glContext->doneCurrent();
    }
}

}  // namespace kavo::host::screensaver
