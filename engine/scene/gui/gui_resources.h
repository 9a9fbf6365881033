#pragma once
// What the widgets share about textures, alpha and the left mouse button.
#include <cstdint>
#include <string>

namespace ZOR {

struct ZS_TEXTURE;
struct ZS_HOOK;
class ZC_MESH;
class ZC_GUI_OBJECT;

// The named texture with one use taken; the renderer's default texture (and
// no use) when the name finds nothing or the image cannot be had.
ZS_TEXTURE* acquireGuiTexture(const std::string& name);
// Gives the use back unless it is the default texture; answers the default
// texture, which takes its place.
ZS_TEXTURE* releaseGuiTexture(ZS_TEXTURE* texture);
bool isDefaultTexture(const ZS_TEXTURE* texture);

// 255 from 1 up, 0 from 0 down, else the rounded share of 255.
uint8_t alphaByte(float alpha);
// Writes the alpha byte into every vertex colour of the mesh (null: nothing).
void applyMeshAlpha(ZC_MESH* mesh, float alpha);

// The left mouse button's key byte: pressed or released during this update.
bool leftPressed();
bool leftReleased();
// The key byte of a code: released during this update.
bool keyReleased(int code);

// The input state's mouse position as floats; (0, 0) without an input state.
void pointerPosition(float& x, float& y);
// While set, the pointer is far from every widget: the window manager sets it
// while a window beneath a modal one updates, so that its hover polls do not
// light a control the dialog covers.
void setPointerAway(bool away);

// Calls a widget's hook with the widget when the hook has a function.
void callWidgetHook(const ZS_HOOK* hook, ZC_GUI_OBJECT* widget);
// Calls a hook with its own user data when it has a function.
void callHookWithUserData(const ZS_HOOK* hook);

}  // namespace ZOR
