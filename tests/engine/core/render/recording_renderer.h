#pragma once
// A renderer on the recording device, installed as gRenderer for the test's
// lifetime, so that whatever draws through the renderer can be checked.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine_globals.h"
#include "engine/core/render/recording_device.h"
#include "engine/core/render/renderer.h"

class RecordingRenderer : public ::testing::Test {
protected:
    ZOR::ZC_RENDERER renderer;
    ZOR::ZC_RECORDING_DEVICE* device = nullptr;  // owned by the renderer

    void SetUp() override {
        auto recording = std::make_unique<ZOR::ZC_RECORDING_DEVICE>();
        device = recording.get();
        ASSERT_EQ(renderer.init(std::move(recording)), 1);
        gRenderer = &renderer;
        device->clearLog();
    }
    void TearDown() override { gRenderer = nullptr; }

    // The quad x..x+w by y..y+h, four vertices in the order upper left, upper right, lower right, lower left.
    static void quad(ZOR::ZS_VERTEX out[4], float x, float y, float w, float h, ZOR::ZS_COLOR color = 0xFFFFFFFF) {
        const float xs[4] = {x, x + w, x + w, x}, ys[4] = {y, y, y + h, y + h};
        const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
        for (int i = 0; i < 4; ++i) out[i] = ZOR::ZS_VERTEX{xs[i], ys[i], 0, 0, 0, 0, color, us[i], vs[i]};
    }

    static constexpr uint16_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

    void submitQuad(ZOR::ZS_TEXTURE* texture, ZOR::RenderState state, float x = 0, float y = 0) {
        ZOR::ZS_VERTEX v[4];
        quad(v, x, y, 10, 10);
        renderer.drawTriangles(v, texture, state, 4, kQuadIndices, 6);
    }
};
