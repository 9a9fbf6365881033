/*
 * Checks transform parsing, parent-child composition, matrix conventions, the camera projection,
 * curve points and small text helpers against values worked out by hand. Parsing starts from a
 * transform filled with distinct marks, so a field that was not written shows up. Matrix tests
 * send single points through transformPoint, while the camera tests multiply a row vector by the
 * combined matrix themselves and divide by w.
 */
#include "engine/core/render/transform.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <numbers>

#include "engine/core/render/camera.h"
#include "engine/core/render/matrix.h"
#include "engine/core/render/renderer.h"
#include "engine/core/render/text_helpers.h"

namespace {

using ZOR::ZS_MATRIX;
using ZOR::ZS_TRANSFORM3;
using ZOR::ZS_TRANSFORM3_AUTO;

constexpr float kPi = std::numbers::pi_v<float>;

struct Fields {
    float position[3], pivot[3], rotation[3], scale[3];
};

// Groups the values in the order of the text form, so one loop can compare them. The parent
// pointer is left out.
Fields fieldsOf(const ZS_TRANSFORM3& t) {
    return {{t.positionX, t.positionY, t.positionZ},
            {t.pivotX, t.pivotY, t.pivotZ},
            {t.rotationX, t.rotationY, t.rotationZ},
            {t.scaleX, t.scaleY, t.scaleZ}};
}

// The label names the failing case, as the callers loop over tables. EXPECT lets all differing
// fields be reported at once.
void expectFields(const ZS_TRANSFORM3& t, const Fields& want, const std::string& label) {
    const Fields got = fieldsOf(t);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(got.position[i], want.position[i]) << label << " position " << i;
        EXPECT_FLOAT_EQ(got.pivot[i], want.pivot[i]) << label << " pivot " << i;
        EXPECT_FLOAT_EQ(got.rotation[i], want.rotation[i]) << label << " rotation " << i;
        EXPECT_FLOAT_EQ(got.scale[i], want.scale[i]) << label << " scale " << i;
    }
}

// A transform whose every field differs, to see which ones a parse leaves alone.
ZS_TRANSFORM3 marked() {
    ZS_TRANSFORM3 t;
    t.positionX = 91, t.positionY = 92, t.positionZ = 93;
    t.pivotX = 81, t.pivotY = 82, t.pivotZ = 83;
    t.rotationX = 71, t.rotationY = 72, t.rotationZ = 73;
    t.scaleX = 61, t.scaleY = 62, t.scaleZ = 63;
    return t;
}

TEST(TransformText, ReadsPositionPivotRotationScaleInThatOrder) {
    const struct {
        const char* text;
        Fields expected;
    } cases[] = {
        {"10 20 0 0 0 0 0 0 0 1 1 1", {{10, 20, 0}, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}}},
        {"1 2 3 4 5 6 0.5 -0.25 1.5 2 3 4", {{1, 2, 3}, {4, 5, 6}, {0.5f, -0.25f, 1.5f}, {2, 3, 4}}},
        // Two blanks make an empty number, read as 0, and shift the rest one place on.
        {"1  2 3 4 5 6 7 8 9 10 11 12", {{1, 0, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}}},
        // Parts after the twelfth are ignored; a part without a number reads 0.
        {"1 2 3 4 5 6 7 8 9 10 11 x 99 98", {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 0}}},
        {"5px 6 7 8 9 10 11 12 13 14 15 16", {{5, 6, 7}, {8, 9, 10}, {11, 12, 13}, {14, 15, 16}}},
    };
    for (const auto& c : cases) {
        // With a default transform, a field the parser skipped could match an expected 0 or 1 by
        // chance; the marks rule that out.
        ZS_TRANSFORM3 t = marked();
        t.parse(c.text);
        expectFields(t, c.expected, c.text);
    }
}

// Parsing is all or nothing: eleven good numbers are one too few, and even the leading ones must
// not be stored.
TEST(TransformText, FewerThanTwelvePartsLeaveTheTransformAlone) {
    for (const char* text : {"1 2 3 4 5 6 7 8 9 10 11", "", "10 20"}) {
        ZS_TRANSFORM3 t = marked();
        t.parse(text);
        expectFields(t, fieldsOf(marked()), text);
    }
}

TEST(TransformWorld, ChildTakesParentScaleTranslationAndTurn) {
    ZS_TRANSFORM3 parent;
    parent.positionX = 100, parent.positionY = 100;
    parent.rotationZ = kPi / 2;
    parent.scaleX = 2, parent.scaleY = 2;
    ZS_TRANSFORM3 child;
    child.positionX = 10;
    child.pivotX = 3, child.pivotY = 4;
    child.parent = &parent;

    ZS_TRANSFORM3 world;
    // The child's offset (10, 0) is scaled to (20, 0), turned a quarter to (0, 20), then moved by
    // (100, 100) to (100, 120).
    child.world(world);
    EXPECT_NEAR(world.positionX, 100, 1e-4);
    EXPECT_NEAR(world.positionY, 120, 1e-4);
    EXPECT_FLOAT_EQ(world.rotationZ, kPi / 2);
    EXPECT_FLOAT_EQ(world.scaleX, 2);
    // Composition moves and turns, it never touches the pivot.
    EXPECT_FLOAT_EQ(world.pivotX, 3);
    EXPECT_FLOAT_EQ(world.pivotY, 4);
    // The result keeps the parent link although its values already include the parent, so asking
    // it for its own world transform would apply the parent twice.
    EXPECT_EQ(world.parent, &parent);
    // The child itself is not changed by asking for its world transform.
    EXPECT_FLOAT_EQ(child.positionX, 10);
}

// The root's scale has to reach the leaf through the middle: 50 + 10 * 2 = 70, then 70 + 1 * 2 =
// 72.
TEST(TransformWorld, ChainsComposeFromTheRoot) {
    ZS_TRANSFORM3 root, middle, leaf;
    root.positionX = 50, root.scaleX = 2, root.scaleY = 2;
    middle.positionX = 10, middle.positionY = 5, middle.parent = &root;
    leaf.positionX = 1, leaf.positionY = 1, leaf.parent = &middle;
    ZS_TRANSFORM3 world;
    leaf.world(world);
    // middle in root: (70, 10), scale 2; leaf in that: (72, 12).
    EXPECT_FLOAT_EQ(world.positionX, 72);
    EXPECT_FLOAT_EQ(world.positionY, 12);
    EXPECT_FLOAT_EQ(world.scaleX, 2);
}

TEST(TransformLocal, WorldPositionMapsToThePivotAndScaleIsNotUndone) {
    ZS_TRANSFORM3 parent;
    parent.positionX = 300, parent.positionY = 200, parent.rotationZ = 0.7f, parent.scaleX = 3, parent.scaleY = 3;
    ZS_TRANSFORM3 t;
    t.positionX = 20, t.positionY = -10, t.pivotX = 16, t.pivotY = 8, t.rotationZ = 0.3f;
    t.parent = &parent;

    ZS_TRANSFORM3 w;
    t.world(w);
    // toLocal overwrites the coordinates it is given, so it works on copies and w stays usable for
    // the second point.
    float x = w.positionX, y = w.positionY;
    ZS_TRANSFORM3::toLocal(x, y, t);
    EXPECT_NEAR(x, 16, 1e-3);
    EXPECT_NEAR(y, 8, 1e-3);

    // A point 10 units along the turned x axis lies 10 units right of the pivot, scale or no scale.
    x = w.positionX + 10 * std::cos(w.rotationZ);
    y = w.positionY + 10 * std::sin(w.rotationZ);
    // Only the move and the turn are undone: the 10 units are not divided by the scale of 3, which
    // gives 16 + 10 = 26.
    ZS_TRANSFORM3::toLocal(x, y, t);
    EXPECT_NEAR(x, 26, 1e-3);
    EXPECT_NEAR(y, 8, 1e-3);
}

// The fractions are of a 1024 by 768 screen: 0.5 gives 512 and 0.25 gives 192. An attribute that
// is present but empty still counts, as 0, and replaces the 10 from the text; only a missing one
// leaves the text's position in force.
TEST(TransformAuto, ScreenFractionsOverrideThePositionOfTheText) {
    const struct {
        const char* xml;
        float x, y, autoX, autoY;
    } cases[] = {
        {R"(<t auto_x="0.5">10 20 0 0 0 0 0 0 0 1 1 1</t>)", 512, 20, 0.5f, 0},
        {R"(<t auto_y="0.25">10 20 0 0 0 0 0 0 0 1 1 1</t>)", 10, 192, 0, 0.25f},
        {R"(<t auto_x="" auto_y="1">10 20 0 0 0 0 0 0 0 1 1 1</t>)", 0, 768, 0, 1},
        {R"(<t>10 20 0 0 0 0 0 0 0 1 1 1</t>)", 10, 20, 0, 0},
    };
    for (const auto& c : cases) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(c.xml));
        ZS_TRANSFORM3_AUTO t;
        t.loadXml(doc.first_child());
        EXPECT_FLOAT_EQ(t.positionX, c.x) << c.xml;
        EXPECT_FLOAT_EQ(t.positionY, c.y) << c.xml;
        EXPECT_FLOAT_EQ(t.autoX, c.autoX) << c.xml;
        EXPECT_FLOAT_EQ(t.autoY, c.autoY) << c.xml;
    }
}

// Points lie at depth 0, and the resulting depth is not checked.
void expectPoint(const ZS_MATRIX& m, float x, float y, float wantX, float wantY, const char* label) {
    float ox, oy, oz;
    m.transformPoint(x, y, 0, ox, oy, oz);
    EXPECT_NEAR(ox, wantX, 1e-4) << label;
    EXPECT_NEAR(oy, wantY, 1e-4) << label;
}

TEST(MatrixOfTransform, PivotScaleTurnThenPosition) {
    ZS_TRANSFORM3 t;
    t.pivotX = 10, t.pivotY = 5;
    t.scaleX = 2, t.scaleY = 3;
    t.rotationZ = kPi / 2;
    t.positionX = 100, t.positionY = 50;
    ZS_MATRIX m;
    m.fromTransform(t);
    // By hand: subtract the pivot, scale, turn (x, y) -> (-y, x), add the position.
    expectPoint(m, 10, 5, 100, 50, "the pivot lands on the position");
    // (11, 5) less the pivot is (1, 0), scaled (2, 0), turned (0, 2), moved (100, 52).
    expectPoint(m, 11, 5, 100, 52, "one unit along x: scaled by 2, turned onto +y");
    // (10, 6) less the pivot is (0, 1), scaled (0, 3), turned (-3, 0), moved (97, 50). Unequal
    // scales show that scaling comes before the turn.
    expectPoint(m, 10, 6, 97, 50, "one unit along y: scaled by 3, turned onto -x");
}

TEST(MatrixOfTransform, TiltsAboutXAndYUseTheLeftHandedRotations) {
    ZS_TRANSFORM3 t;
    t.rotationX = kPi / 2;
    ZS_MATRIX m;
    m.fromTransform(t);
    float x, y, z;
    m.transformPoint(0, 1, 0, x, y, z);
    EXPECT_NEAR(y, 0, 1e-6);
    EXPECT_NEAR(z, 1, 1e-6);  // y turns towards +z

    // The first tilt is cleared so that Y acts alone. Reusing m also shows that fromTransform
    // replaces the old matrix and does not add to it.
    t.rotationX = 0;
    t.rotationY = kPi / 2;
    m.fromTransform(t);
    m.transformPoint(1, 0, 0, x, y, z);
    EXPECT_NEAR(x, 0, 1e-6);
    EXPECT_NEAR(z, -1, 1e-6);  // x turns towards -z
}

TEST(Matrix, MultiplyPutsTheOtherMatrixFirstAndRotationPrepends) {
    const ZS_MATRIX move = ZS_MATRIX::translation(5, 0, 0);
    const ZS_MATRIX grow = ZS_MATRIX::scaling(2, 2, 2);
    ZS_MATRIX out;
    // The point 1 moves to 6 and doubles to 12; the opposite order would give 2 + 5 = 7.
    grow.multiply(out, move);  // move, then grow
    expectPoint(out, 1, 0, 12, 0, "move x grow");

    ZS_MATRIX m = move;
    // (1, 0) turns to (0, 1) and then moves to (5, 1). Moving first would give (6, 0), turned to
    // (0, 6).
    m.rotation(0, 0, kPi / 2);  // turn, then move
    expectPoint(m, 1, 0, 5, 1, "rotation x move");
}

// The full path of a vertex at depth 0: camera, view rotation, perspective.
void expectOnPicture(float x, float y, float wantX, float wantY) {
    ZOR::ZC_CAMERA camera(1024, 768);
    // Half turns about Y and Z together keep x and negate y and z, which is what makes logical y
    // run downward on the picture.
    const ZS_MATRIX view = ZS_MATRIX::rotationYawPitchRoll(kPi, 0, kPi);
    const ZS_MATRIX all = camera.matrix * view * ZOR::perspectiveFor(1024, 768, 0.1f, ZOR::farPlaneFor(768));
    // Written out because w is needed for the divide. The terms for z are missing since the vertex
    // lies at depth 0, and row 3 holds the translation.
    const float clipX = x * all.m[0][0] + y * all.m[1][0] + all.m[3][0];
    const float clipY = x * all.m[0][1] + y * all.m[1][1] + all.m[3][1];
    const float clipZ = x * all.m[0][2] + y * all.m[1][2] + all.m[3][2];
    const float clipW = x * all.m[0][3] + y * all.m[1][3] + all.m[3][3];
    // The projection stretches x by 1025/1024 against 769/768: a third of a pixel at the edge.
    EXPECT_NEAR(clipX / clipW, wantX, 1e-3) << x << "," << y;
    EXPECT_NEAR(clipY / clipW, wantY, 1e-3) << x << "," << y;
    EXPECT_GT(clipZ / clipW, 0) << "inside the depth range";
    EXPECT_LT(clipZ / clipW, 1) << "inside the depth range";
}

// In clip space the top left corner is (-1, 1) and the bottom right (1, -1), so logical (0, 0)
// must land at the top left.
TEST(Camera, LogicalRectangleFillsThePictureWithYDownward) {
    expectOnPicture(0, 0, -1, 1);
    expectOnPicture(1024, 768, 1, -1);
    expectOnPicture(512, 384, 0, 0);
    expectOnPicture(1024, 0, 1, 1);
}

TEST(Camera, SizeGivesEyeAndBasis) {
    ZOR::ZC_CAMERA camera(800, 600);
    EXPECT_FLOAT_EQ(camera.position[0], 400);
    EXPECT_FLOAT_EQ(camera.position[1], 300);
    // At this distance a vertical view angle of pi / 4 spans exactly the height: 300 / tan(pi / 8)
    // is about 724.
    EXPECT_NEAR(camera.position[2], 300 / std::tan(kPi / 8), 1e-2);
    EXPECT_FLOAT_EQ(camera.right[0], 1);
    EXPECT_FLOAT_EQ(camera.up[1], 1);
    EXPECT_FLOAT_EQ(camera.direction[2], 1);
    camera.setSize(1024, 768);
    // The translation row holds minus half the size, so setSize must rebuild the matrix and not
    // only store the numbers.
    EXPECT_FLOAT_EQ(camera.matrix.m[3][0], -512);
    EXPECT_FLOAT_EQ(camera.matrix.m[3][1], -384);
}

TEST(Bezier, EndsAreExactAndTheMiddleFollowsTheCurve) {
    const ZOR::ZS_VECTOR3 p0{0.1f, 0.2f, 0.3f}, p1{10, 0, 0}, p2{10, 10, 0}, p3{0.7f, 0.9f, 1.1f};
    ZOR::ZS_VECTOR3 out;
    ZOR::cubicBezierPoint(out, p0, p1, p2, p3, 0);
    // Exact equality on purpose: 0.1 and 0.7 have no exact binary form, so rounding at an end of
    // the curve would show.
    EXPECT_EQ(out.x, p0.x);
    EXPECT_EQ(out.z, p0.z);
    ZOR::cubicBezierPoint(out, p0, p1, p2, p3, 1);
    EXPECT_EQ(out.x, p3.x);
    EXPECT_EQ(out.y, p3.y);
    const ZOR::ZS_VECTOR3 a{0, 0, 0}, b{0, 4, 0}, c{4, 4, 0}, d{4, 0, 8};
    // At one half the weights are 1/8, 3/8, 3/8 and 1/8: x = 1.5 + 0.5 = 2, y = 1.5 + 1.5 = 3, z =
    // 8 / 8 = 1.
    ZOR::cubicBezierPoint(out, a, b, c, d, 0.5f);
    EXPECT_FLOAT_EQ(out.x, 2);
    EXPECT_FLOAT_EQ(out.y, 3);
    EXPECT_FLOAT_EQ(out.z, 1);
}

TEST(SmallHelpers, NumberTextsAndSlashes) {
    EXPECT_EQ(ZOR::intToWString(0), u"0");
    EXPECT_EQ(ZOR::intToWString(-42), u"-42");
    // The smallest int has no positive counterpart, so a conversion that simply negates first
    // would overflow here.
    EXPECT_EQ(ZOR::intToWString(INT32_MIN), u"-2147483648");
    EXPECT_EQ(ZOR::uintToWString(4294967295u), u"4294967295");
    std::string path = "data\\share\\font/a.png";
    ZOR::toForwardSlashes(path);
    EXPECT_EQ(path, "data/share/font/a.png");
}

}  // namespace
