/*
 * Checks the renderer from the submission of vertices to the calls that reach the device, using a
 * device that records them. Triangles gather in a batch that is drawn at a flush, at a change of
 * texture or state, or when it is full; points go out at once. Most tests therefore submit, flush
 * and then read the device's log, clearing it first where earlier calls would disturb the count.
 * Device failures are simulated by flags on the recording device. Further tests cover frames and
 * resets, the letterbox for fullscreen, and textures, including loading and deleting them on
 * another thread.
 */
#include "engine/core/render/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <numbers>
#include <thread>
#include <vector>

#include "engine/core/hooks.h"
#include "engine/core/platform/message_box.h"
#include "engine/core/render/particle.h"
#include "engine/core/result_codes.h"
#include "recording_renderer.h"
#include "scoped_desktop.h"
#include "test_images.h"

namespace {

using namespace ZOR;
using Device = ZC_RENDER_DEVICE;

// ---------------------------------------------------------------------------
// Batching

using Batching = RecordingRenderer;

// The second quad's indices are shifted by the 4 vertices already in the batch, so 0, 1, 2 becomes
// 4, 5, 6. The counters differ in meaning: drawCalls counts submissions (2), flushCount the
// batches sent (1).
TEST_F(Batching, TwoQuadsWithOneTextureAndStateAreOneIndexedDraw) {
    ZS_TEXTURE* texture = renderer.createTexture(8, 8);
    submitQuad(texture, RS_DEFAULT_MESH, 0, 0);
    submitQuad(texture, RS_DEFAULT_MESH, 20, 0);
    EXPECT_TRUE(device->draws.empty()) << "nothing reaches the device before the flush";
    renderer.flush();

    ASSERT_EQ(device->draws.size(), 1u);
    const auto& draw = device->draws[0];
    EXPECT_EQ(draw.primitive, Device::DRAW_TRIANGLES);
    EXPECT_EQ(draw.primitiveCount, 4);
    EXPECT_EQ(draw.vertices.size(), 8u);
    EXPECT_EQ(draw.indices, (std::vector<uint16_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    EXPECT_EQ(draw.texture, texture->deviceTexture);
    EXPECT_EQ(renderer.drawCalls, 2);
    EXPECT_EQ(renderer.flushCount, 1);
    EXPECT_EQ(renderer.stateChanges, 1);
}

// A batch ends when the texture or a state bit that takes part in the comparison changes.
// Antialiasing and the unused high bits are left out of that comparison, while the reserved bits 3
// and 8 count although they have no named effect.
TEST_F(Batching, WhatSplitsABatchAndWhatDoesNot) {
    const struct {
        const char* label;
        RenderState second;
        bool otherTexture;
        size_t draws;
    } cases[] = {
        {"same word", RS_DEFAULT_MESH, false, 1},
        {"antialiasing alone", RS_DEFAULT_MESH | RS_ANTIALIAS, false, 1},
        {"unused high bits", RS_DEFAULT_MESH | (1u << 20) | (1u << 31), false, 1},
        {"another texture", RS_DEFAULT_MESH, true, 2},
        {"additive", RS_DEFAULT_MESH | RS_ADDITIVE, false, 2},
        {"reserved bit 3", RS_DEFAULT_MESH | RS_RESERVED_3, false, 2},
        {"reserved bit 8", RS_DEFAULT_MESH | RS_RESERVED_8, false, 2},
        {"wrap", RS_DEFAULT_MESH | RS_ADDRESS_MASK, false, 2},
        {"camera", RS_DEFAULT_MESH | RS_CAMERA_A, false, 2},
        {"filter", (RS_DEFAULT_MESH & ~RS_FILTER_MASK) | (2u << RS_FILTER_SHIFT), false, 2},
    };
    ZS_TEXTURE* first = renderer.createTexture(8, 8);
    ZS_TEXTURE* other = renderer.createTexture(8, 8);
    for (const auto& c : cases) {
        // Puts the renderer into the starting state and empties the batch, so that nothing left by
        // the previous case adds a draw to this one.
        submitQuad(first, RS_DEFAULT_MESH);
        renderer.flush();
        device->clearLog();
        submitQuad(first, RS_DEFAULT_MESH);
        submitQuad(c.otherTexture ? other : first, c.second);
        renderer.flush();
        EXPECT_EQ(device->draws.size(), c.draws) << c.label;
    }
}

// The same six indices are read as 2 triangles, 3 lines or 6 points, depending on the kind. Kinds
// 4 to 7 name no primitive: the batch is emptied and counted, but the device gets nothing.
TEST_F(Batching, PrimitiveKindsGiveTheirListsAndKindsFourToSevenDrawNothing) {
    const struct {
        uint32_t kind;
        bool drawn;
        Device::Primitive primitive;
        int count;  // for one quad: 6 indices
    } cases[] = {
        {2, true, Device::DRAW_TRIANGLES, 2}, {1, true, Device::DRAW_LINES, 3}, {0, true, Device::DRAW_POINTS, 6},
        {3, true, Device::DRAW_POINTS, 6},    {4, false, {}, 0},                 {5, false, {}, 0},
        {7, false, {}, 0},
    };
    for (const auto& c : cases) {
        device->clearLog();
        const int flushesBefore = renderer.flushCount;
        submitQuad(nullptr, (RS_DEFAULT_MESH & ~RS_PRIMITIVE_MASK) | (c.kind << RS_PRIMITIVE_SHIFT));
        renderer.flush();
        EXPECT_EQ(renderer.flushCount, flushesBefore + 1) << "kind " << c.kind << " still counts as a batch";
        ASSERT_EQ(device->draws.size(), c.drawn ? 1u : 0u) << "kind " << c.kind;
        if (!c.drawn) continue;
        EXPECT_EQ(device->draws[0].primitive, c.primitive) << "kind " << c.kind;
        EXPECT_EQ(device->draws[0].primitiveCount, c.count) << "kind " << c.kind;
    }
}

TEST_F(Batching, FlushComesBeforeTheSubmissionThatWouldPass8192Vertices) {
    ZS_TEXTURE* texture = renderer.createTexture(8, 8);
    // 2048 quads of 4 vertices fill the batch to exactly 8192, which is still allowed. The next
    // quad would make 8196, so the full batch is drawn first and the new quad begins another.
    for (int i = 0; i < 2048; ++i) submitQuad(texture, RS_DEFAULT_MESH, float(i % 100), float(i / 100));
    EXPECT_TRUE(device->draws.empty()) << "8192 vertices still fit";
    EXPECT_EQ(renderer.batchVertices, 8192);
    submitQuad(texture, RS_DEFAULT_MESH);
    ASSERT_EQ(device->draws.size(), 1u);
    EXPECT_EQ(device->draws[0].vertices.size(), 8192u);
    // 2048 quads of 6 indices. The last index is 8191, the last vertex of the batch.
    EXPECT_EQ(device->draws[0].indices.size(), 12288u);
    EXPECT_EQ(device->draws[0].indices.back(), 8191);
    EXPECT_EQ(renderer.batchVertices, 4);
    renderer.flush();
    ASSERT_EQ(device->draws.size(), 2u);
    EXPECT_EQ(device->draws[1].indices, (std::vector<uint16_t>{0, 1, 2, 0, 2, 3})) << "indices restart per batch";
}

TEST_F(Batching, TenThousandQuadsAreOneDrawPer8192VerticesWithOneTextureAndOneEachWithTwo) {
    ZS_TEXTURE* first = renderer.createTexture(8, 8);
    ZS_TEXTURE* second = renderer.createTexture(8, 8);
    const struct {
        bool alternate;
        int flushes;
    } cases[] = {{false, 5}, {true, 10000}};  // 40,000 vertices: four full batches and 7,232
    // With one texture, 4 * 8192 = 32,768 vertices go out in full batches and the remaining 7,232
    // at the end of the frame. With two alternating textures every quad differs from the one
    // before, so each is a batch of its own.
    for (const auto& c : cases) {
        // Starting a frame sets the counters to zero, which is what makes the absolute numbers
        // below valid for both cases.
        ASSERT_EQ(renderer.beginFrame(), 1);
        device->clearLog();
        for (int i = 0; i < 10000; ++i) submitQuad(c.alternate && i % 2 ? second : first, RS_DEFAULT_MESH);
        renderer.endFrame();
        EXPECT_EQ(renderer.flushCount, c.flushes) << c.alternate;
        EXPECT_EQ(renderer.drawCalls, 10000);
        if (!c.alternate) {
            ASSERT_EQ(device->draws.size(), 5u);
            EXPECT_EQ(device->draws[0].vertices.size(), 8192u);
            EXPECT_EQ(device->draws[4].vertices.size(), 7232u);
        }
    }
}

TEST_F(Batching, AMeshLargerThanTheBatchIsDrawnWhole) {
    // A text of thousands of glyphs is one mesh; it must not overrun the batch buffers.
    const int quads = 3000;
    // 12,000 vertices exceed the 8192 the batch holds, yet the highest index, 11,999, still fits
    // into 16 bits.
    std::vector<ZS_VERTEX> vertices(quads * 4);
    std::vector<uint16_t> indices;
    for (int q = 0; q < quads; ++q) {
        quad(&vertices[q * 4], float(q), 0, 1, 1);
        for (uint16_t i : kQuadIndices) indices.push_back(static_cast<uint16_t>(q * 4 + i));
    }
    // A small quad before and after the large mesh shows that the drawing order is kept: the
    // pending batch is drawn, then the mesh by itself, and then batching resumes.
    submitQuad(nullptr, RS_DEFAULT_MESH);
    renderer.drawTriangles(vertices.data(), nullptr, RS_DEFAULT_MESH, quads * 4, indices.data(), int(indices.size()));
    submitQuad(nullptr, RS_DEFAULT_MESH);
    renderer.flush();
    ASSERT_EQ(device->draws.size(), 3u);
    EXPECT_EQ(device->draws[0].vertices.size(), 4u) << "what was pending goes first";
    EXPECT_EQ(device->draws[1].vertices.size(), 12000u);
    EXPECT_EQ(device->draws[1].primitiveCount, 6000);
    EXPECT_EQ(device->draws[1].indices.back(), 11999);
    EXPECT_EQ(device->draws[2].vertices.size(), 4u);
}

TEST_F(Batching, PositionsAreTransformedByWorldAndTheDeviceHoldsTheCamera) {
    // The world matrix is applied to the vertices as they are submitted, so changing it between
    // two quads doesn't end the batch. The device gets only the camera's matrix, once for the
    // whole batch.
    renderer.world = ZS_MATRIX::translation(100, 50, 0);
    submitQuad(nullptr, RS_DEFAULT_MESH, 1, 2);
    renderer.world.identity();
    submitQuad(nullptr, RS_DEFAULT_MESH, 1, 2);
    renderer.flush();
    ASSERT_EQ(device->draws.size(), 1u);
    const auto& v = device->draws[0].vertices;
    EXPECT_FLOAT_EQ(v[0].x, 101);
    EXPECT_FLOAT_EQ(v[0].y, 52);
    EXPECT_FLOAT_EQ(v[2].x, 111);
    EXPECT_FLOAT_EQ(v[2].u, 1) << "texture coordinates pass unchanged";
    EXPECT_FLOAT_EQ(v[4].x, 1) << "world applies at submission, not at the flush";
    EXPECT_EQ(std::memcmp(&device->draws[0].world, &renderer.camera->matrix, sizeof(ZS_MATRIX)), 0);
}

TEST_F(Batching, TextureIsBoundOnlyWhenTheWordAsksForIt) {
    ZS_TEXTURE* texture = renderer.createTexture(4, 4);
    // A texture passed without the textured bit is treated as none at all: it is neither bound nor
    // remembered as the current one.
    submitQuad(texture, RS_DEFAULT_MESH & ~RS_TEXTURED);
    renderer.flush();
    EXPECT_EQ(device->draws.back().texture, 0u);
    EXPECT_EQ(renderer.currentTexture, nullptr);
    // Nothing is bound for them, so such meshes share one batch.
    device->clearLog();
    submitQuad(texture, RS_DEFAULT_MESH & ~RS_TEXTURED);
    submitQuad(texture, RS_DEFAULT_MESH & ~RS_TEXTURED);
    renderer.flush();
    EXPECT_EQ(device->draws.size(), 1u);
    submitQuad(texture, RS_DEFAULT_MESH);
    renderer.flush();
    EXPECT_NE(device->draws.back().texture, 0u);
    EXPECT_EQ(renderer.currentTexture, texture);
}

// ---------------------------------------------------------------------------
// Render states

using RenderStates = RecordingRenderer;

// Replaces only the filter field of the default word, so two such words differ in nothing but the
// filter.
RenderState withFilter(uint32_t filter) { return (RS_DEFAULT_MESH & ~RS_FILTER_MASK) | (filter << RS_FILTER_SHIFT); }

// Filters 0 and 1 both mean point sampling, so going from one to the other calls nothing. Filter 3
// is anisotropic, or linear where the device lacks that, which is why 2 to 3 is silent in that
// case. An unknown value such as 9 leaves the device as it was.
TEST_F(RenderStates, FilterTransitionsSetOnlyWhatChanges) {
    const struct {
        uint32_t from, to;
        bool anisotropic;
        std::vector<std::string> expected;
    } cases[] = {
        {0, 1, true, {}},
        {1, 0, true, {}},
        {2, 0, true, {"filter point point"}},
        {3, 1, true, {"filter point point"}},
        {0, 2, true, {"filter linear linear"}},
        {0, 3, true, {"filter anisotropic anisotropic"}},
        {0, 3, false, {"filter linear linear"}},
        {2, 3, false, {}},
        {2, 9, true, {}},
        // 9 changed nothing, so the device still filters by point.
        {9, 2, true, {"filter linear linear"}},
        {9, 0, true, {}},
    };
    for (const auto& c : cases) {
        // Has to be set before the first word is applied, since the choice between anisotropic and
        // linear is made at that moment.
        device->anisotropic = c.anisotropic;
        renderer.applyRenderState(withFilter(c.from));
        device->clearLog();
        renderer.applyRenderState(withFilter(c.to));
        EXPECT_EQ(device->callsStartingWith("filter"), c.expected) << c.from << " -> " << c.to;
        renderer.applyRenderState(RS_DEFAULT_MESH | RS_DEPTH);  // away, so the next case applies again
        // Brings the device back to point filtering, from which each case starts. Without it the
        // case 9 to 2 would begin with the filter left by the case before, because 9 itself sets
        // nothing.
        renderer.applyRenderState(withFilter(0));
    }
}

TEST_F(RenderStates, EachGroupReachesTheDevice) {
    const struct {
        const char* label;
        RenderState word;
        std::vector<std::string> expected;
        const char* prefix;
    } cases[] = {
        {"additive", RS_AFTER_RESET | RS_ADDITIVE, {"additive 1"}, "additive"},
        {"depth", RS_AFTER_RESET | RS_DEPTH, {"depth 1"}, "depth"},
        {"lighting", RS_AFTER_RESET | RS_LIGHTING, {"lighting 1"}, "lighting"},
        {"point sprites", RS_AFTER_RESET | (3u << RS_PRIMITIVE_SHIFT), {"pointsprites 1"}, "pointsprites"},
        {"lines turn sprites off", RS_AFTER_RESET | (1u << RS_PRIMITIVE_SHIFT), {"pointsprites 0"}, "pointsprites"},
        {"wrap u", RS_AFTER_RESET | (1u << 15) | RS_DEPTH, {"address wrap clamp"}, "address"},
        {"wrap v", RS_AFTER_RESET | (2u << 15) | RS_DEPTH, {"address clamp wrap"}, "address"},
        {"wrap both", RS_AFTER_RESET | (3u << 15) | RS_DEPTH, {"address wrap wrap"}, "address"},
        {"antialias with a change", RS_AFTER_RESET | RS_ANTIALIAS | RS_DEPTH, {"antialias 1"}, "antialias"},
        {"blending off", RS_AFTER_RESET | RS_NO_BLEND, {"blend 0"}, "blend"},
        {"no alpha bit", RS_AFTER_RESET & ~RS_ALPHA_BLEND, {"blend 0"}, "blend"},
    };
    for (const auto& c : cases) {
        // After a reset the current word is RS_AFTER_RESET, so only the groups in which a case
        // differs from it lead to calls.
        renderer.resetDevice();
        device->clearLog();
        // Antialiasing alone doesn't count as a change, so its case carries the depth bit along.
        // The extra depth call does no harm, as only calls with the case's own prefix are
        // compared.
        EXPECT_TRUE(renderer.applyRenderState(c.word)) << c.label;
        EXPECT_EQ(device->callsStartingWith(c.prefix), c.expected) << c.label;
    }
}

TEST_F(RenderStates, TheSameWordAppliesNothing) {
    renderer.applyRenderState(RS_DEFAULT_MESH);
    device->clearLog();
    const int changes = renderer.stateChanges;
    // The answer tells whether anything was applied. A word that differs only in antialiasing
    // counts as the same, so neither the device nor the counter sees it.
    EXPECT_FALSE(renderer.applyRenderState(RS_DEFAULT_MESH | RS_ANTIALIAS));
    EXPECT_TRUE(device->calls.empty());
    EXPECT_EQ(renderer.stateChanges, changes);
}

// Two bits govern blending: the alpha bit asks for it and the no-blend bit overrules it. Clearing
// the second must turn blending on again although the first never changed.
TEST_F(RenderStates, ClearingNoBlendTurnsBlendingBackOn) {
    renderer.applyRenderState(RS_DEFAULT_MESH | RS_NO_BLEND);
    renderer.applyRenderState(RS_DEFAULT_MESH);
    EXPECT_EQ(device->callsStartingWith("blend"), (std::vector<std::string>{"blend 0", "blend 1"}));
}

TEST_F(RenderStates, CameraBitFlushesAndSelectsTheCamera) {
    submitQuad(nullptr, RS_DEFAULT_MESH);  // bit 17 clear: camera B
    EXPECT_EQ(renderer.camera, renderer.cameraB.get());
    // The device takes one camera matrix per batch, so quads already waiting must be drawn before
    // the camera is switched, or they would appear under the new one.
    renderer.applyRenderState(RS_DEFAULT_MESH | RS_CAMERA_A);
    EXPECT_EQ(device->draws.size(), 1u) << "the batch of the old camera is drawn first";
    EXPECT_EQ(renderer.camera, renderer.cameraA.get());
}

// ---------------------------------------------------------------------------
// Frames and resets

using Frames = RecordingRenderer;

// Walks through the answers of beginFrame in the order in which things can fail. Only 1 means that
// a frame is open; RC_RESET means the device was reset and the caller has to begin again.
TEST_F(Frames, BeginFrameAnswers) {
    EXPECT_EQ(renderer.endFrame(), -1) << "outside a frame";

    device->nextCooperation = Device::COOPERATION_LOST;
    EXPECT_EQ(renderer.beginFrame(), -1);
    const int resets = device->resets;
    // A device that can be reset is reset within beginFrame, once, and the render state falls back
    // to its value after a reset. No frame is opened by that call.
    device->nextCooperation = Device::COOPERATION_NEEDS_RESET;
    EXPECT_EQ(renderer.beginFrame(), RC_RESET);
    EXPECT_EQ(device->resets, resets + 1);
    EXPECT_EQ(renderer.currentState, RS_AFTER_RESET);
    device->nextCooperation = Device::COOPERATION_OK;

    // A scene that fails to begin answers 0, unlike the -1 of a lost device or a failed clear, and
    // leaves nothing to be closed.
    device->failBeginScene = true;
    EXPECT_EQ(renderer.beginFrame(), 0);
    device->failBeginScene = false;

    device->failClear = true;
    const int ended = device->scenesEnded;
    EXPECT_EQ(renderer.beginFrame(), -1);
    EXPECT_EQ(device->scenesEnded, ended + 1) << "a failed clear must not leave the scene open";
    device->failClear = false;

    EXPECT_EQ(renderer.beginFrame(), 1);
    // Frames don't nest. The refused call leaves the open frame alone, so the endFrame that
    // follows still succeeds.
    EXPECT_EQ(renderer.beginFrame(), -1) << "already inside a frame";
    EXPECT_EQ(renderer.endFrame(), 0);
    EXPECT_EQ(renderer.frameState, 1);
}

// The end of a frame flushes before it presents, so no explicit flush is needed. The counters stay
// readable after the frame and go back to zero only when the next one begins.
TEST_F(Frames, EndFrameDrawsWhatIsPendingAndStatisticsRestartEachFrame) {
    ASSERT_EQ(renderer.beginFrame(), 1);
    submitQuad(nullptr, RS_DEFAULT_MESH);
    const int presents = device->presents;
    EXPECT_EQ(renderer.endFrame(), 0);
    EXPECT_EQ(device->draws.size(), 1u);
    EXPECT_EQ(device->presents, presents + 1);
    EXPECT_EQ(renderer.drawCalls, 1);
    ASSERT_EQ(renderer.beginFrame(), 1);
    EXPECT_EQ(renderer.drawCalls, 0);
    EXPECT_EQ(renderer.flushCount, 0);
    EXPECT_EQ(renderer.stateChanges, 0);
    renderer.endFrame();
}

TEST_F(Frames, AFailedResetDrawsNothingUntilTheDeviceComesBack) {
    device->failReset = true;
    // After the failed reset, submissions and flushes are accepted but draw nothing, and
    // beginFrame refuses. Drawing resumes only after a later reset succeeds, which here takes a
    // beginFrame that answers RC_RESET and then a second one that opens the frame.
    renderer.resetDevice();
    submitQuad(nullptr, RS_DEFAULT_MESH);
    renderer.flush();
    EXPECT_TRUE(device->draws.empty());
    EXPECT_EQ(renderer.beginFrame(), -1);
    device->failReset = false;
    device->nextCooperation = Device::COOPERATION_NEEDS_RESET;
    EXPECT_EQ(renderer.beginFrame(), RC_RESET);
    device->nextCooperation = Device::COOPERATION_OK;
    EXPECT_EQ(renderer.beginFrame(), 1);
    renderer.endFrame();
}

TEST_F(Frames, SetModeResetsOnlyOnAChange) {
    const int resets = device->resets;
    // The same values that init has set up, so the device must be left alone.
    renderer.setMode(1024, 768, false, false);
    EXPECT_EQ(device->resets, resets);
    renderer.setMode(800, 600, false, false);
    EXPECT_EQ(device->resets, resets + 1);
    EXPECT_EQ(renderer.backBufferWidth, 800);
    // Camera A stands over the middle of the picture, half of the 800, so it has to be placed anew
    // whenever the size changes.
    EXPECT_EQ(renderer.cameraA->position[0], 400);
}

TEST_F(Frames, ScaledFullscreenTakesTheDesktopAsItsBackBuffer) {
    {
        // Pretends to be a 1920 by 1080 desktop, so the result doesn't depend on the machine. It
        // is needed only for the scaled mode, which asks for the desktop's size.
        ScopedDesktop desktop(1920, 1080);
        renderer.setMode(1024, 768, true, true);
    }
    EXPECT_EQ(device->calls.front(), "reset 1920x1080 fullscreen");
    // A 4:3 picture 1080 high is 1440 wide, and 1440 / 1920 = 0.75 of the back buffer.
    EXPECT_FLOAT_EQ(renderer.letterbox.m[0][0], 0.75f);
    EXPECT_EQ(std::memcmp(&device->projection, &renderer.projection, sizeof(ZS_MATRIX)), 0);
    // The vertical entry of a perspective matrix depends only on the angle of view, so the aspect
    // of 1 and the depths 1 and 2 passed here have no influence on the comparison.
    EXPECT_FLOAT_EQ(renderer.projection.m[1][1], ZS_MATRIX::perspectiveFovLH(std::numbers::pi_v<float> / 4, 1, 1, 2).m[1][1])
        << "the height keeps its scale";

    renderer.setMode(1024, 768, true, false);
    EXPECT_EQ(device->callsStartingWith("reset").back(), "reset 1024x768 fullscreen") << "without scaling the picture keeps its own size";
}

// The hook is a plain function that can't carry state, so the count is kept in a global, which the
// test sets to zero before use.
int deviceResets = 0;
int countDeviceReset(intptr_t) { return ++deviceResets; }

TEST_F(Frames, EveryResetCallsTheDeviceResetHook) {
    setHook(HOOK_DEVICE_RESET, countDeviceReset);
    deviceResets = 0;
    renderer.setMode(800, 600, false, false);
    EXPECT_EQ(deviceResets, 1);
    // The hook has to run for a reset that beginFrame carries out by itself, just as for one
    // caused by a change of mode.
    device->nextCooperation = Device::COOPERATION_NEEDS_RESET;
    EXPECT_EQ(renderer.beginFrame(), RC_RESET);
    EXPECT_EQ(deviceResets, 2);
    device->failReset = true;
    renderer.resetDevice();
    EXPECT_EQ(deviceResets, 2) << "a failed reset has re-created nothing";
    // Otherwise the counting function would stay installed when the test is over.
    freeHook(HOOK_DEVICE_RESET);
}

// The scale is the share of the back buffer that the picture fills once it is enlarged to touch
// two opposite sides. For 1280 by 1024 the width fits and the height is 1280 * 3 / 4 = 960, so 960
// / 1024 = 0.9375. The picture stays centred, hence no shift in the last row.
TEST(Letterbox, BarsOnTheLongerSidesOnlyInScaledFullscreen) {
    const struct {
        bool fullscreen, scaling;
        int backWidth, backHeight;
        float scaleX, scaleY;
    } cases[] = {
        {true, true, 1920, 1080, 0.75f, 1},     // 1440 wide, bars left and right
        {true, true, 1280, 1024, 1, 0.9375f},   // 960 high, bars above and below
        {true, true, 1024, 768, 1, 1},
        {true, true, 2048, 1536, 1, 1},         // same shape
        {true, false, 1920, 1080, 1, 1},
        {false, true, 1920, 1080, 1, 1},
    };
    for (const auto& c : cases) {
        const ZS_MATRIX m = letterboxMatrix(c.fullscreen, c.scaling, c.backWidth, c.backHeight, 1024, 768);
        EXPECT_FLOAT_EQ(m.m[0][0], c.scaleX) << c.backWidth << "x" << c.backHeight;
        EXPECT_FLOAT_EQ(m.m[1][1], c.scaleY) << c.backWidth << "x" << c.backHeight;
        EXPECT_FLOAT_EQ(m.m[3][0], 0);
    }
}

// ---------------------------------------------------------------------------
// Points

using Points = RecordingRenderer;

// Chains the particles by pointers into the vector itself. The vector gets its full size at once,
// because growing it would move the elements and break the links; returning it by value keeps the
// elements where they are.
std::vector<ZS_PARTICLE> particleList(int count) {
    std::vector<ZS_PARTICLE> particles(count);
    for (int i = 0; i < count; ++i) {
        particles[i].point = ZS_POINT_VERTEX{float(i), 1, 0, 8, 0xFF00FF00};
        particles[i].next = i + 1 < count ? &particles[i + 1] : nullptr;
    }
    return particles;
}

constexpr RenderState kParticleWord = 0x3416;

TEST_F(Points, DrawnInBlocksOf512) {
    // One more than a block holds, so the list splits into 512 and 1.
    auto particles = particleList(513);
    renderer.world = ZS_MATRIX::translation(0, 100, 0);
    renderer.drawPoints(&particles[0], nullptr, kParticleWord);
    ASSERT_EQ(device->draws.size(), 2u);
    EXPECT_EQ(device->draws[0].points.size(), 512u);
    EXPECT_EQ(device->draws[1].points.size(), 1u);
    EXPECT_FLOAT_EQ(device->draws[1].points[0].x, 512);
    EXPECT_FLOAT_EQ(device->draws[1].points[0].y, 101) << "points pass through world";
    EXPECT_FLOAT_EQ(device->draws[1].points[0].size, 8);
    // Each block takes up 512 places however few points it contains, so two blocks make 1024.
    EXPECT_EQ(renderer.pointsUsed, 1024);
    // The state is applied once for the whole list, not again for the second block.
    EXPECT_EQ(device->callsStartingWith("pointsprites"), (std::vector<std::string>{"pointsprites 1"}));
    EXPECT_EQ(device->callsStartingWith("additive"), (std::vector<std::string>{"additive 1"}));
}

TEST_F(Points, TheSlotWrapsAtCapacity) {
    auto particles = particleList(1);
    // Eight calls of one point each reserve 8 * 512 = 4096 places, the whole capacity. The ninth
    // starts again at the beginning and leaves the counter at 512.
    for (int call = 0; call < 8; ++call) renderer.drawPoints(&particles[0], nullptr, kParticleWord);
    EXPECT_EQ(renderer.pointsUsed, 4096);
    renderer.drawPoints(&particles[0], nullptr, kParticleWord);
    EXPECT_EQ(renderer.pointsUsed, 512);
    EXPECT_EQ(device->draws.size(), 9u);
}

TEST_F(Points, PendingTrianglesAreDrawnUnderTheirOwnStateAndTheTextureIsBoundAgainAfter) {
    ZS_TEXTURE* sprite = renderer.createTexture(4, 4);
    ZS_TEXTURE* spark = renderer.createTexture(4, 4);
    submitQuad(sprite, RS_DEFAULT_MESH);
    auto particles = particleList(3);
    // Points bypass the batch, so the waiting quad has to be drawn first to keep the order. They
    // also bind their own texture, and the quad submitted afterwards must not assume that the
    // earlier one is still bound.
    renderer.drawPoints(&particles[0], spark, kParticleWord);
    ASSERT_EQ(device->draws.size(), 2u);
    EXPECT_EQ(device->draws[0].primitive, Device::DRAW_TRIANGLES);
    EXPECT_EQ(device->draws[1].texture, spark->deviceTexture);
    submitQuad(sprite, RS_DEFAULT_MESH);
    renderer.flush();
    EXPECT_EQ(device->draws.back().texture, sprite->deviceTexture);
}

// ---------------------------------------------------------------------------
// Textures

using Textures = RecordingRenderer;

TEST_F(Textures, EmptyPathGivesTheDefaultTextureWithoutLookingForAFile) {
    const size_t before = renderer.textureCount();
    testing::internal::CaptureStderr();
    // An empty path is a normal request, not a failure, so it must neither print anything nor add
    // a texture.
    EXPECT_EQ(renderer.loadTexture(""), renderer.defaultTexture);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(renderer.textureCount(), before);
    ASSERT_NE(renderer.defaultTexture, nullptr);
    EXPECT_EQ(renderer.defaultTexture->width, 16);
    EXPECT_EQ(renderer.defaultTexture->height, 16);
}

// Whatever goes wrong, the caller gets a texture it can draw with. The message names the file, or
// says "memory" where there is no name, and exactly one line break proves that it is printed once.
TEST_F(Textures, FailedLoadsGiveTheDefaultTextureAndSaySoOnce) {
    const std::string garbage = "not an image at all";
    const struct {
        const char* label;
        std::function<ZS_TEXTURE*()> load;
        const char* mentions;
    } cases[] = {
        {"missing file", [&] { return renderer.loadTexture("no/such/file.png"); }, "no/such/file.png"},
        {"bytes of no image", [&] { return renderer.loadTextureFromMemory(garbage.data(), garbage.size()); }, "memory"},
        {"no bytes", [&] { return renderer.loadTextureFromMemory(nullptr, 0); }, "memory"},
        {"a broken image", [&] {
             // Half of a real PNG keeps its valid beginning, so the failure shows only while the
             // image is being decoded.
             std::vector<unsigned char> png = testimages::png(4, 4, 0xFF00FF00);
             png.resize(png.size() / 2);
             return renderer.loadTextureFromMemory(png.data(), png.size());
         }, "memory"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(c.load(), renderer.defaultTexture) << c.label;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.mentions), std::string::npos) << c.label << ": " << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.label << ": " << said;
    }
}

// The four bytes of the colour all differ, so swapped channels or lost alpha would show. Formats
// without loss must give all 3 * 2 = 6 texels exactly.
TEST_F(Textures, ImagesOfEachFormatDecodeToTheirSizeAndTexels) {
    const struct {
        const char* label;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"png", testimages::png(3, 2, 0x80112233)},
        {"bmp", testimages::bmp(3, 2, 0x80112233)},
        {"tga", testimages::tga(3, 2, 0x80112233)},
    };
    for (const auto& c : cases) {
        ZS_TEXTURE* texture = renderer.loadTextureFromMemory(c.bytes.data(), c.bytes.size());
        ASSERT_NE(texture, renderer.defaultTexture) << c.label;
        EXPECT_EQ(texture->width, 3) << c.label;
        EXPECT_EQ(texture->height, 2) << c.label;
        // The texels reach the device when the texture is first used, so it has to be drawn before
        // they can be looked up.
        submitQuad(texture, RS_DEFAULT_MESH);
        renderer.flush();
        EXPECT_EQ(device->textureTexels[texture->deviceTexture], std::vector<ZS_COLOR>(6, 0x80112233)) << c.label;
    }
    // JPEG is lossy and has no alpha, so only the successful load and the width are checked.
    const std::vector<unsigned char> jpeg = testimages::jpeg(8, 8, 0xFFFFFFFF);
    ZS_TEXTURE* photo = renderer.loadTextureFromMemory(jpeg.data(), jpeg.size());
    ASSERT_NE(photo, renderer.defaultTexture);
    EXPECT_EQ(photo->width, 8);
}

TEST_F(Textures, FilesLoadByPath) {
    const std::string path = std::string(NONOGRAM_BINARY_DIR) + "/render_test_image.png";
    testimages::writeFile(path, testimages::png(5, 7, 0xFFFF0000));
    ZS_TEXTURE* texture = renderer.loadTexture(path);
    ASSERT_NE(texture, renderer.defaultTexture);
    EXPECT_EQ(texture->width, 5);
    EXPECT_EQ(texture->height, 7);
    std::remove(path.c_str());
}

TEST_F(Textures, DecodedOnAnotherThreadUploadedOnTheMainThreadAtFirstUse) {
    const std::vector<unsigned char> png = testimages::png(4, 4, 0xFF0000FF);
    ZS_TEXTURE* texture = nullptr;
    // Off the main thread an image is only decoded: its size is known, but no device texture
    // exists yet. The join makes the result visible here before it is read.
    std::thread loader([&] { texture = renderer.loadTextureFromMemory(png.data(), png.size()); });
    loader.join();
    ASSERT_NE(texture, renderer.defaultTexture);
    EXPECT_EQ(texture->width, 4) << "the size is known before the upload";
    EXPECT_EQ(texture->deviceTexture, 0u);
    EXPECT_TRUE(device->callsStartingWith("create texture").empty());
    // The upload happens at the submission, before any flush.
    submitQuad(texture, RS_DEFAULT_MESH);
    EXPECT_EQ(device->callsStartingWith("create texture"), (std::vector<std::string>{"create texture 4x4"}));
    EXPECT_EQ(device->textureTexels[texture->deviceTexture].front(), 0xFF0000FFu);
}

TEST_F(Textures, ReleaseAndDelete) {
    ZS_TEXTURE* texture = renderer.createTexture(2, 2);
    submitQuad(texture, RS_DEFAULT_MESH);  // uploaded and bound
    // The id has to be read now, since the texture is gone after its release.
    const ZC_RENDER_DEVICE::TextureId id = texture->deviceTexture;
    ZS_TEXTURE foreign;

    // Null, the default texture and a texture the renderer didn't create are all refused with -1,
    // and the default texture stays usable for later failures.
    EXPECT_EQ(renderer.releaseTexture(nullptr), -1);
    EXPECT_EQ(renderer.releaseTexture(renderer.defaultTexture), -1);
    EXPECT_EQ(renderer.releaseTexture(&foreign), -1);
    EXPECT_FALSE(renderer.deleteTexture(renderer.defaultTexture)) << "the stand-in for every failed image stays";
    EXPECT_TRUE(renderer.ownsTexture(renderer.defaultTexture));

    // The quad submitted above still waits in the batch and needs the texture, so releasing draws
    // the batch first and only then deletes the device texture. The renderer also forgets it as
    // the current texture.
    EXPECT_EQ(renderer.releaseTexture(texture), 1);
    EXPECT_EQ(device->draws.size(), 1u) << "the batch that used it is drawn before it goes";
    EXPECT_EQ(device->deletedTextures, (std::vector<ZC_RENDER_DEVICE::TextureId>{id}));
    EXPECT_EQ(renderer.currentTexture, nullptr);
    // The pointer is stale by now, so the renderer has to recognise it by its address alone,
    // without reading from it.
    EXPECT_FALSE(renderer.deleteTexture(texture));
}

TEST_F(Textures, DeletedOnAnotherThreadTheDeviceTextureGoesAtTheNextFrame) {
    ZS_TEXTURE* texture = renderer.createTexture(2, 2);
    submitQuad(texture, RS_DEFAULT_MESH);
    renderer.flush();
    renderer.applyRenderState(RS_DEFAULT_MESH | RS_DEPTH);
    // Drawing with another texture leaves this one neither bound nor waiting in a batch when it is
    // deleted.
    submitQuad(renderer.defaultTexture, RS_DEFAULT_MESH);
    renderer.flush();
    const ZC_RENDER_DEVICE::TextureId id = texture->deviceTexture;
    bool deleted = false;
    // The other thread removes the texture from the renderer, but the device may be touched only
    // on the main thread. The device texture is therefore kept aside and deleted when the next
    // frame begins.
    std::thread([&] { deleted = renderer.deleteTexture(texture); }).join();
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(device->deletedTextures.empty());
    ASSERT_EQ(renderer.beginFrame(), 1);
    EXPECT_EQ(device->deletedTextures, (std::vector<ZC_RENDER_DEVICE::TextureId>{id}));
    renderer.endFrame();
}

TEST_F(Textures, WrittenTexelsReachTheDeviceBeforeTheNextDrawWithThem) {
    ZS_TEXTURE* texture = renderer.createTexture(2, 2);
    submitQuad(texture, RS_DEFAULT_MESH);
    const ZS_COLOR grey[4] = {0xFF808080, 0xFF808080, 0xFF808080, 0xFF808080};
    // The quad above is still waiting, so it is drawn with the old texels before they are
    // replaced. The new ones are on the device as soon as the call returns, with no further draw.
    ASSERT_TRUE(renderer.writeTexels(texture, grey));
    EXPECT_EQ(device->draws.size(), 1u) << "the quad drawn before keeps the old texels";
    EXPECT_EQ(device->textureTexels[texture->deviceTexture], std::vector<ZS_COLOR>(4, 0xFF808080));
    ZS_TEXTURE foreign;
    EXPECT_FALSE(renderer.writeTexels(&foreign, grey));
}

TEST(RendererInit, FailsWithoutADevice) {
    auto recording = std::make_unique<ZC_RECORDING_DEVICE>();
    // A device whose first reset fails makes init fail, and no default texture is created. Such a
    // renderer has to ignore drawing and refuse frames instead of using what it doesn't have.
    recording->failReset = true;
    ZC_RENDERER renderer;
    EXPECT_EQ(renderer.init(std::move(recording)), -1);
    EXPECT_EQ(renderer.defaultTexture, nullptr);
    ZS_VERTEX v[4] = {};
    renderer.drawTriangles(v, nullptr, RS_DEFAULT_MESH, 4, nullptr, 0);  // must not crash
    EXPECT_EQ(renderer.beginFrame(), -1);
}

TEST(RendererInit, DefaultTextureMissingShowsTheBox) {
    // Only reachable before init has made the default texture.
    static std::string caption, text;
    // The handler captures nothing, so it stores the texts in static variables. The previous
    // handler is put back below for the tests that follow.
    plat::MessageBoxHandler previous = plat::setMessageBoxHandler([](const char* c, const char* t) {
        caption = c;
        text = t;
    });
    ZC_RENDERER renderer;
    testing::internal::CaptureStderr();
    // With init never called there is no default texture to fall back on, so the failed load shows
    // the message box and returns null. This is the one case here in which a load gives no
    // texture.
    EXPECT_EQ(renderer.loadTexture("missing.png"), nullptr);
    testing::internal::GetCapturedStderr();
    plat::setMessageBoxHandler(previous);
    EXPECT_EQ(caption, "error");
    EXPECT_EQ(text, "defaultTexture not exist!!!");
}

}  // namespace
