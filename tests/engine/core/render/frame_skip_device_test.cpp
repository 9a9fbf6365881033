#include "engine/core/render/frame_skip_device.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/render/recording_device.h"

namespace {

using namespace ZOR;
using Device = ZC_RENDER_DEVICE;
using TextureId = Device::TextureId;

// The recording device, with each draw written into the call list too, so
// that the order of draws and texture changes shows.
class OrderDevice : public ZC_RECORDING_DEVICE {
public:
    void draw(Primitive primitive, int primitiveCount, const ZS_VERTEX* vertices, int vertexCount,
              const uint16_t* indices, int indexCount) override {
        ZC_RECORDING_DEVICE::draw(primitive, primitiveCount, vertices, vertexCount, indices, indexCount);
        calls.push_back("draw " + std::to_string(vertices[0].color));
    }
};

struct Quad {
    ZS_VERTEX vertices[4] = {};
    uint16_t indices[6] = {0, 1, 2, 2, 1, 3};

    explicit Quad(ZS_COLOR color, float x = 0.0f) {
        for (int i = 0; i < 4; ++i) {
            vertices[i].x = x + static_cast<float>(i % 2) * 10.0f;
            vertices[i].y = static_cast<float>(i / 2) * 10.0f;
            vertices[i].color = color;
        }
    }
};

class FrameSkip : public ::testing::Test {
protected:
    OrderDevice* inner = nullptr;
    std::unique_ptr<ZC_FRAME_SKIP_DEVICE> device;

    void SetUp() override {
        auto recording = std::make_unique<OrderDevice>();
        inner = recording.get();
        device = std::make_unique<ZC_FRAME_SKIP_DEVICE>(std::move(recording));
        device->reset(1024, 768, false);
    }

    // One frame as the renderer makes it: begin, clear, the body, end, present.
    void frame(const std::function<void()>& body) {
        ASSERT_TRUE(device->beginScene());
        device->clear(0xFF444444, 1.0f, 0);
        body();
        device->endScene();
        device->present();
    }

    void quad(ZS_COLOR color, float x = 0.0f) {
        Quad q(color, x);
        device->draw(Device::DRAW_TRIANGLES, 2, q.vertices, 4, q.indices, 6);
    }
};

TEST_F(FrameSkip, ARepeatedFrameIsDroppedAndEveryKindOfChangeDrawsAgain) {
    const TextureId texture = device->createTexture(2, 2, std::vector<ZS_COLOR>(4, 0xFFFFFFFF).data());
    auto base = [&] {
        device->bindTexture(texture);
        device->setBlending(true);
        quad(0xFF112233);
    };
    struct Case {
        const char* change;
        std::function<void()> between;  // done between the two frames
        std::function<void()> second;   // the second frame's body
        bool drawn;
    };
    const ZS_COLOR white[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    ZS_MATRIX moved;
    moved.m[3][0] = 5.0f;
    const Case cases[] = {
        {"nothing", [] {}, base, false},
        {"a vertex colour", [] {}, [&] { device->bindTexture(texture); device->setBlending(true); quad(0xFF112234); },
         true},
        {"a vertex place", [] {}, [&] { device->bindTexture(texture); device->setBlending(true); quad(0xFF112233, 1); },
         true},
        {"one more draw", [] {}, [&] { base(); quad(0xFF000000); }, true},
        {"a state inside the frame", [] {}, [&] { base(); device->setAdditive(true); }, true},
        {"the projection, outside any frame", [&] { device->setProjection(moved); }, base, true},
        {"a texture's texels", [&] { device->updateTexture(texture, 2, 2, white); }, base, true},
        {"a texture made", [&] { device->createTexture(1, 1, white); }, base, true},
        {"an invalidation", [&] { device->invalidate(); }, base, true},
        {"a reset", [&] { device->reset(1024, 768, false); }, base, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        frame(base);
        frame(base);  // the states left by the last frame are the states this one began with
        c.between();
        const int presents = inner->presents;
        const size_t draws = inner->draws.size();
        frame(c.second);
        EXPECT_EQ(inner->presents - presents, c.drawn ? 1 : 0);
        EXPECT_EQ(inner->draws.size() > draws, c.drawn);
        EXPECT_EQ(inner->scenesBegun, inner->scenesEnded);
    }
    EXPECT_EQ(device->framesDrawn + device->framesSkipped, inner->scenesBegun);
    EXPECT_EQ(device->framesDrawn, inner->presents);
}

TEST_F(FrameSkip, AFrameIsReplayedWithItsBytesFromTheStatesItWasMadeFrom) {
    // Drawn straight, then through the skipping device: the inner device must see the same draws.
    ZC_RECORDING_DEVICE straight;
    std::vector<ZS_POINT_VERTEX> points(3);
    for (size_t i = 0; i < points.size(); ++i) points[i] = {float(i), 2.0f, 0.0f, 8.0f, 0xFF0000FFu + uint32_t(i)};
    auto body = [&](ZC_RENDER_DEVICE& d) {
        Quad a(0xFF010203), b(0xFF040506, 30.0f);
        d.setFilter(Device::FILTER_LINEAR, Device::FILTER_POINT);
        d.draw(Device::DRAW_TRIANGLES, 2, a.vertices, 4, a.indices, 6);
        d.setPointSprites(true);
        d.drawPoints(points.data(), 3);
        d.draw(Device::DRAW_LINES, 1, b.vertices, 3, nullptr, 0);  // odd sizes keep later arrays aligned
        d.draw(Device::DRAW_TRIANGLES, 2, b.vertices, 4, b.indices, 6);
    };
    frame([&] { body(*device); });
    body(straight);
    ASSERT_EQ(inner->draws.size(), straight.draws.size());
    for (size_t i = 0; i < straight.draws.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& got = inner->draws[i];
        const auto& want = straight.draws[i];
        EXPECT_EQ(got.primitive, want.primitive);
        EXPECT_EQ(got.primitiveCount, want.primitiveCount);
        EXPECT_EQ(got.indices, want.indices);
        ASSERT_EQ(got.vertices.size(), want.vertices.size());
        for (size_t v = 0; v < want.vertices.size(); ++v) {
            EXPECT_EQ(got.vertices[v].x, want.vertices[v].x);
            EXPECT_EQ(got.vertices[v].color, want.vertices[v].color);
        }
        ASSERT_EQ(got.points.size(), want.points.size());
        for (size_t p = 0; p < want.points.size(); ++p) EXPECT_EQ(got.points[p].color, want.points[p].color);
    }

    // The same calls from other starting states are another picture: the
    // first frame began with point sprites off, the next begins with them on.
    const int presents = inner->presents;
    frame([&] { body(*device); });
    EXPECT_EQ(inner->presents, presents + 1);
    inner->clearLog();
    frame([&] { body(*device); });
    EXPECT_EQ(inner->presents, presents + 1) << "now the states match too";

    // A replay starts by setting every state the frame began with.
    device->invalidate();
    frame([&] { body(*device); });
    ASSERT_FALSE(inner->calls.empty());
    EXPECT_EQ(inner->callsStartingWith("pointsprites").front(), "pointsprites 1");
}

TEST_F(FrameSkip, HeldCallsGoOutOnRequestAndBeforeAnyTextureChange) {
    const ZS_COLOR red[1] = {0xFFFF0000};
    const TextureId texture = device->createTexture(1, 1, red);
    auto body = [&] {
        device->bindTexture(texture);
        quad(0xFF000001);
    };
    frame(body);
    frame(body);  // began with the texture bound, unlike the first
    frame(body);
    ASSERT_EQ(device->framesSkipped, 1);

    // Read back in the middle of a repeat (a shot): the frame so far is drawn and the frame is presented.
    inner->clearLog();
    const int presents = inner->presents;
    ASSERT_TRUE(device->beginScene());
    device->clear(0xFF444444, 1.0f, 0);
    body();
    device->submitHeldCalls();
    EXPECT_EQ(inner->draws.size(), 1u);
    device->endScene();
    device->present();
    EXPECT_EQ(inner->draws.size(), 1u) << "nothing is given twice";
    EXPECT_EQ(inner->presents, presents + 1);

    // Texels changed mid-frame: the draw before sees the old ones, the draw after the new ones.
    inner->clearLog();
    frame([&] {
        body();
        device->updateTexture(texture, 1, 1, red);
        quad(0xFF000002);
    });
    EXPECT_EQ(inner->calls.back(), "draw " + std::to_string(0xFF000002u));
    const auto update = std::find(inner->calls.begin(), inner->calls.end(), "update texture " + std::to_string(texture));
    const auto first = std::find(inner->calls.begin(), inner->calls.end(), "draw " + std::to_string(0xFF000001u));
    ASSERT_NE(update, inner->calls.end());
    EXPECT_LT(first, update);
    // The next frame makes the same calls, but its first draw sees the new texels.
    const int afterUpdate = inner->presents;
    frame([&] {
        body();
        quad(0xFF000002);
    });
    EXPECT_EQ(inner->presents, afterUpdate + 1);

    // A reset in the middle of a frame (a display change) comes after the draws before it.
    inner->clearLog();
    frame([&] {
        quad(0xFF00000A);
        device->reset(800, 600, false);
        quad(0xFF00000B);
    });
    const std::vector<std::string> order = {"draw " + std::to_string(0xFF00000Au), "reset 800x600 windowed",
                                            "draw " + std::to_string(0xFF00000Bu)};
    std::vector<std::string> seen;
    for (const std::string& call : inner->calls)
        if (std::find(order.begin(), order.end(), call) != order.end()) seen.push_back(call);
    EXPECT_EQ(seen, order);

    // A deleted texture is no longer bound: the next replay binds none.
    device->deleteTexture(texture);
    frame([&] { quad(0xFF000003); });
    EXPECT_EQ(inner->draws.back().texture, 0u);
}

TEST_F(FrameSkip, AWindowEventMakesTheNextFrameDraw) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    {
        auto recording = std::make_unique<OrderDevice>();
        OrderDevice* watched = recording.get();
        ZC_FRAME_SKIP_DEVICE skipping(std::move(recording));
        auto one = [&] {
            ASSERT_TRUE(skipping.beginScene());
            Quad q(0xFF00FF00);
            skipping.draw(Device::DRAW_TRIANGLES, 2, q.vertices, 4, q.indices, 6);
            skipping.endScene();
            skipping.present();
        };
        one();
        one();
        EXPECT_EQ(watched->presents, 1);
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_EXPOSED;
        SDL_PushEvent(&event);
        one();
        EXPECT_EQ(watched->presents, 2);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
