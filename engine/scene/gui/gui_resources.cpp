/*
 * Shared helpers for widgets: textures by name, alpha, input state and hook calls. A texture from
 * acquireGuiTexture is counted on its repository item and goes back through releaseGuiTexture,
 * whose result replaces the caller's pointer. The default texture stands in for each failed lookup
 * and is neither counted nor released here.
 */
#include "engine/scene/gui/gui_resources.h"

#include "engine/core/engine_globals.h"
#include "engine/core/hooks.h"
#include "engine/core/platform/input.h"
#include "engine/core/render/mesh.h"
#include "engine/core/render/sprite.h"
#include "engine/core/resources/repository.h"
#include "engine/core/resources/resource_item.h"

namespace ZOR {

ZS_TEXTURE* acquireGuiTexture(const std::string& name)
{
    if (name.empty() || !gRepository)
        return defaultTexture();
    ZC_RESOURCE_ITEM* item = gRepository->find(name);
    if (!item)
        return defaultTexture();
    ZS_TEXTURE* texture = ZC_RESOURCE_ITEM::getTexture(item);
    if (!texture || texture == defaultTexture())
        return defaultTexture();
    item->useCount += 1;
    return texture;
}

ZS_TEXTURE* releaseGuiTexture(ZS_TEXTURE* texture)
{
    if (texture && !isDefaultTexture(texture))
        ZC_RESOURCE_ITEM::releaseTexture(texture);
    return defaultTexture();
}

bool isDefaultTexture(const ZS_TEXTURE* texture)
{
    return texture == defaultTexture();
}

uint8_t alphaByte(float alpha)
{
    if (alpha >= 1.0f)
        return 255;
    // Written as a negation so that NaN also gives 0 and never reaches the cast.
    if (!(alpha > 0.0f))
        return 0;
    // The added half rounds to nearest: 0.5 gives 127.5, then 128.
    return static_cast<uint8_t>(alpha * 255.0f + 0.5f);
}

void applyMeshAlpha(ZC_MESH* mesh, float alpha)
{
    if (!mesh || !mesh->vertices)
        return;
    // Alpha is the top byte: 0xFF112233 at alpha 0.5 becomes 0x80112233.
    const uint32_t a = uint32_t(alphaByte(alpha)) << 24;
    for (int i = 0; i < mesh->vertexCount; ++i)
        mesh->vertices[i].color = (mesh->vertices[i].color & 0x00FFFFFFu) | a;
}

bool leftPressed()
{
    return gInput && gInput->keys[1] == KEY_PRESSED;
}

bool leftReleased()
{
    return gInput && gInput->keys[1] == KEY_RELEASED;
}

bool keyReleased(int code)
{
    // The range test must precede the lookup, since code is the index.
    return gInput && code >= 0 && code < 256 && gInput->keys[code] == KEY_RELEASED;
}

namespace {
bool gPointerAway = false;
}

void setPointerAway(bool away)
{
    gPointerAway = away;
}

void pointerPosition(float& x, float& y)
{
    if (gPointerAway) {
        // Far enough out that ordinary hit tests miss without checking the flag.
        x = y = -1.0e6f;
        return;
    }
    x = gMousePos ? float(gMousePos->x) : 0.0f;
    y = gMousePos ? float(gMousePos->y) : 0.0f;
}

void callWidgetHook(const ZS_HOOK* hook, ZC_GUI_OBJECT* widget)
{
    if (hook && hook->function)
        invokeHook(hook, reinterpret_cast<intptr_t>(widget));
}

// Passes the hook's own user data; callWidgetHook hands over the widget.
void callHookWithUserData(const ZS_HOOK* hook)
{
    if (hook && hook->function)
        hook->function(hook->userData);
}

}  // namespace ZOR
