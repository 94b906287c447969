/*
 * Draws textured triangles on the page's canvas with WebGL, and measures and paints text with a
 * second, hidden 2D canvas whose picture is uploaded as a texture. The C++ functions in gl are
 * thin wrappers that pass pointers into the program's memory to the JavaScript functions above
 * them. Open must succeed first, for it stores the context, the shader program, the text canvas
 * and the texture list in Module.glCanvas, which the others read. Texture ids are indexes into
 * that list, and entry 0 is a white pixel that leaves vertex colours unchanged.
 */
#include "platform/web/gl_canvas.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

namespace platform_web {
namespace {

// clang-format off
EM_JS(int, JsOpen, (), {
  const canvas = document.getElementById('game');
  const gl = canvas.getContext('webgl', {alpha: false, antialias: false, premultipliedAlpha: true,
                                         preserveDrawingBuffer: false});
  if (!gl) return 0;
  const vs = 'attribute vec2 p; attribute vec4 c; attribute vec2 t; uniform vec2 size;' +
             'varying vec4 vc; varying vec2 vt;' +
             'void main() { gl_Position = vec4(p.x / size.x * 2.0 - 1.0, 1.0 - p.y / size.y * 2.0, 0, 1);' +
             ' vc = vec4(c.rgb * c.a, c.a); vt = t; }';
  const fs = 'precision mediump float; varying vec4 vc; varying vec2 vt; uniform sampler2D tex;' +
             'void main() { gl_FragColor = vc * texture2D(tex, vt); }';
  const program = gl.createProgram();
  const stages = [gl.VERTEX_SHADER, vs, gl.FRAGMENT_SHADER, fs];
  for (let i = 0; i < 4; i += 2) {
    // The list alternates shader type and source, hence the step of 2. A stage that fails to
    // compile shows up as a failed link below, and Open then returns false.
    const shader = gl.createShader(stages[i]);
    gl.shaderSource(shader, stages[i + 1]);
    gl.compileShader(shader);
    gl.attachShader(program, shader);
  }
  gl.bindAttribLocation(program, 0, 'p');
  gl.bindAttribLocation(program, 1, 'c');
  gl.bindAttribLocation(program, 2, 't');
  gl.linkProgram(program);
  if (!gl.getProgramParameter(program, gl.LINK_STATUS)) return 0;
  gl.useProgram(program);
  gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
  for (let i = 0; i < 3; ++i) gl.enableVertexAttribArray(i);
  gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 32, 0);
  gl.vertexAttribPointer(1, 4, gl.FLOAT, false, 32, 8);
  gl.vertexAttribPointer(2, 2, gl.FLOAT, false, 32, 24);
  gl.enable(gl.BLEND);
  gl.blendFunc(gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
  gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
  const white = gl.createTexture();
  gl.bindTexture(gl.TEXTURE_2D, white);
  gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, 1, 1, 0, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array([255, 255, 255, 255]));
  const textCanvas = document.createElement('canvas');
  textCanvas.style.display = 'none';
  Module.glCanvas = {gl, canvas, program, size: gl.getUniformLocation(program, 'size'), textures: [white],
                     text: textCanvas.getContext('2d'), textCanvas};
  return 1;
});

// Assigning a canvas's width or height clears it, so that happens only when the size differs. A
// 400 x 300 box at a ratio of 1.5 becomes 600 x 450 pixels; the minimum of 1 keeps the vertex
// shader from dividing by zero. The four results go to out as two ints and then two floats, the
// layout of the struct in Fit.
EM_JS(void, JsFit, (int* out), {
  const g = Module.glCanvas;
  const box = g.canvas.getBoundingClientRect();
  const ratio = window.devicePixelRatio || 1;
  const w = Math.max(1, Math.round(box.width * ratio)), h = Math.max(1, Math.round(box.height * ratio));
  if (g.canvas.width !== w || g.canvas.height !== h) { g.canvas.width = w; g.canvas.height = h; }
  g.gl.viewport(0, 0, w, h);
  g.gl.uniform2f(g.size, w, h);
  HEAP32[out >> 2] = w;
  HEAP32[(out >> 2) + 1] = h;
  HEAPF32[(out >> 2) + 2] = box.width;
  HEAPF32[(out >> 2) + 3] = box.height;
});

// The scissor test goes off first because a WebGL clear is confined to the scissor rectangle; this
// is also what ends a Clip.
EM_JS(void, JsClear, (float r, float g, float b), {
  const gl = Module.glCanvas.gl;
  gl.disable(gl.SCISSOR_TEST);
  gl.clearColor(r, g, b, 1);
  gl.clear(gl.COLOR_BUFFER_BIT);
});

// WebGL counts scissor rows from the bottom, so y is turned over: on a canvas 450 high, y = 10
// with h = 100 starts at row 340.
EM_JS(void, JsClip, (int x, int y, int w, int h), {
  const gl = Module.glCanvas.gl;
  gl.enable(gl.SCISSOR_TEST);
  gl.scissor(x, Module.glCanvas.canvas.height - y - h, w, h);
});

// The shift turns a byte address into an index of floats, 8 to a vertex. The subarray is only a
// view, but bufferData copies it, so the caller may reuse its vector at once.
EM_JS(void, JsDraw, (const float* data, int vertices, int texture), {
  const g = Module.glCanvas;
  g.gl.bindTexture(g.gl.TEXTURE_2D, g.textures[texture]);
  g.gl.bufferData(g.gl.ARRAY_BUFFER, HEAPF32.subarray(data >> 2, (data >> 2) + vertices * 8), g.gl.STREAM_DRAW);
  g.gl.drawArrays(g.gl.TRIANGLES, 0, vertices);
});

// The text context keeps this font for later measuring. JsMetrics and JsPaintText look for the
// leading "bold " and strip it to read the pixel size, so the order of the parts matters.
EM_JS(void, JsFont, (int pixelSize, int bold), {
  Module.glCanvas.text.font = (bold ? 'bold ' : "") + pixelSize + 'px ' + (Module.textFont || 'sans-serif');
});

// Rounded up, so a box made from this width is not narrower than the line's advance.
EM_JS(int, JsMeasure, (const char* line), {
  return Math.ceil(Module.glCanvas.text.measureText(UTF8ToString(line)).width);
});

// The ascent and descent of the font, and the ink of the given letters above and below the baseline.
EM_JS(void, JsMetrics, (const char32_t* probe, int count, int* out), {
  const ctx = Module.glCanvas.text;
  const m = ctx.measureText('Mg');
  const size = parseFloat(ctx.font.replace('bold ', ""));
  let ascent = Math.ceil(m.fontBoundingBoxAscent || size * 0.88);
  let descent = Math.ceil(m.fontBoundingBoxDescent || size * 0.24);
  for (let i = 0; i < count; ++i) {
    // The probe holds one whole code point in each 32-bit unit, so it is read by index and needs
    // no terminator.
    const g = ctx.measureText(String.fromCodePoint(HEAPU32[(probe >> 2) + i]));
    ascent = Math.max(ascent, Math.ceil(g.actualBoundingBoxAscent || 0));
    descent = Math.max(descent, Math.ceil(g.actualBoundingBoxDescent || 0));
  }
  HEAP32[out >> 2] = ascent;
  HEAP32[(out >> 2) + 1] = descent;
  HEAP32[(out >> 2) + 2] = Math.ceil(m.fontBoundingBoxAscent || size * 0.88);
});

// Sizing the text canvas empties it and resets its context, font included, so the font UseFont
// saved is set again afterwards. The new texture gets linear filters and clamped edges because
// WebGL 1 cannot sample a picture of arbitrary size with the default mipmap filter and repeat. Its
// id is the first slot JsRelease emptied, or else a new one at the end; slot 0 stays with the
// white pixel.
EM_JS(int, JsPaintText, (const char* const* lines, const int* lefts, const int* baselines, int count, int w, int h,
                         const char* colour), {
  const g = Module.glCanvas;
  g.textCanvas.width = w;
  g.textCanvas.height = h;
  const ctx = g.text;
  ctx.font = Module.glCanvasFont;
  ctx.fillStyle = UTF8ToString(colour);
  ctx.textBaseline = 'alphabetic';
  // The game's font has no bold face: a bold text is thickened by an outline of its own colour,
  // as the desktop's font library thickens it.
  const bold = ctx.font.startsWith('bold ');
  if (bold) {
    ctx.strokeStyle = ctx.fillStyle;
    ctx.lineJoin = 'round';
    ctx.lineWidth = parseFloat(ctx.font.replace('bold ', "")) / 24;
  }
  for (let i = 0; i < count; ++i) {
    // Pointers are 32 bits wide here, so the array of strings is read through the same int view as
    // the positions.
    const line = UTF8ToString(HEAP32[(lines >> 2) + i]);
    ctx.fillText(line, HEAP32[(lefts >> 2) + i], HEAP32[(baselines >> 2) + i]);
    if (bold) ctx.strokeText(line, HEAP32[(lefts >> 2) + i], HEAP32[(baselines >> 2) + i]);
  }
  const gl = g.gl;
  const texture = gl.createTexture();
  gl.bindTexture(gl.TEXTURE_2D, texture);
  gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, g.textCanvas);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
  let id = g.textures.indexOf(null);
  if (id < 1) id = g.textures.length;
  g.textures[id] = texture;
  return id;
});

// Id 0 is refused because plain fills need the white pixel. The null marks the slot for reuse and
// makes a second release of the same id do nothing, as long as no new text has taken the slot.
EM_JS(void, JsRelease, (int texture), {
  const g = Module.glCanvas;
  if (texture > 0 && g.textures[texture]) { g.gl.deleteTexture(g.textures[texture]); g.textures[texture] = null; }
});
// clang-format on

int Byte(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Measuring and painting share one context, so each of them selects its font through here first.
// The copy in Module.glCanvasFont outlives the reset in JsPaintText.
void UseFont(int pixelSize, bool bold) {
  JsFont(pixelSize, bold ? 1 : 0);
  EM_ASM({ Module.glCanvasFont = Module.glCanvas.text.font; });
}

}  // namespace

namespace gl {

bool Open() { return JsOpen() != 0; }

CanvasSize Fit() {
  // JsFit writes through the address of the first member, so the order and the 4-byte types of
  // these fields must match what it stores.
  struct {
    int w, h;
    float cssW, cssH;
  } out{};
  JsFit(&out.w);
  return {out.w, out.h, out.cssW, out.cssH};
}

void Clear(engine::Color color) { JsClear(color.r, color.g, color.b); }
void Clip(int x, int y, int w, int h) { JsClip(x, y, w, h); }

void Draw(const std::vector<GlVertex>& triangles, int texture) {
  // An empty vector has no front() to take the address of.
  if (triangles.empty()) return;
  // JsOpen fixed the stride at 32 bytes, with position at 0, colour at 8 and texture coordinates
  // at 24; a changed GlVertex needs those numbers and the 8 floats in JsDraw changed too.
  static_assert(sizeof(GlVertex) == 32);
  JsDraw(&triangles.front().x, static_cast<int>(triangles.size()), texture);
}

int MeasureText(const std::string& line, int pixelSize, bool bold) {
  UseFont(pixelSize, bold);
  return JsMeasure(line.c_str());
}

platform_sdl::LineMetrics LineMetricsAt(int pixelSize, bool bold) {
  UseFont(pixelSize, bold);
  const std::u32string_view probe(platform_sdl::kTallAndDeepLetters);
  int out[3] = {};
  JsMetrics(probe.data(), static_cast<int>(probe.size()), out);
  platform_sdl::LineMetrics m;
  m.ascent = out[0];
  m.descent = out[1];
  // This is the font's own ascent, while m.ascent may have been raised by the tallest probe
  // letter.
  m.pictureAscent = out[2];
  // Wrapped lines lie at least a tenth of a line apart, as on the desktop.
  m.lineGap = (m.ascent + m.descent + 5) / 24;
  return m;
}

// JsPaintText reads one left and one baseline for each line, so both vectors must be at least as
// long as lines. The alpha of color is not used: the letters are painted opaque, and fading has to
// come from the vertex colours given to Draw.
int PaintText(const std::vector<std::string>& lines, const std::vector<int>& lefts, const std::vector<int>& baselines,
              int w, int h, int pixelSize,
              bool bold, engine::Color color) {
  UseFont(pixelSize, bold);
  // These pointers borrow the strings in lines, which stay alive until the call below returns.
  std::vector<const char*> pointers;
  for (const std::string& line : lines) pointers.push_back(line.c_str());
  const std::string colour =
      "rgb(" + std::to_string(Byte(color.r)) + "," + std::to_string(Byte(color.g)) + "," + std::to_string(Byte(color.b)) + ")";
  return JsPaintText(pointers.data(), lefts.data(), baselines.data(), static_cast<int>(lines.size()), w, h, colour.c_str());
}

void ReleaseTexture(int texture) { JsRelease(texture); }

}  // namespace gl
}  // namespace platform_web
