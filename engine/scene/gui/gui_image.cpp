/*
 * Wraps an animation as a widget and makes both use one transform, so placing the widget places
 * the picture. Updates, drawing, size and texture loading are passed on to the animation.
 */
#include "engine/scene/gui/gui_image.h"

#include <pugixml.hpp>

#include "engine/core/render/animation.h"
#include "engine/core/render/transform.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/gui/gui_resources.h"

namespace ZOR {

ZC_GUI_IMAGE::ZC_GUI_IMAGE(const pugi::xml_node& element)
    : ZC_GUI_OBJECT(stringToInt(element.attribute("ID").value())), animation(new G_ANIMATION())
{
    typeCode = GUI_TYPE_IMAGE;
    if (animation->ownsTransform)
        delete animation->mesh.transform;
    // Cleared so that the animation does not delete the widget's transform, which the base
    // destructor frees.
    animation->ownsTransform = false;
    animation->mesh.transform = transform;
    animation->loadXml(element);
    if (pugi::xml_attribute spot = element.attribute("HOT_SPOT"))
        animation->setHotSpot(hotSpotFromName(spot.value()));
}

ZC_GUI_IMAGE::~ZC_GUI_IMAGE()
{
    delete animation;  // gives its texture back; the transform is ours
}

ZS_GUI_EVENT* ZC_GUI_IMAGE::update()
{
    animation->update();
    return nullptr;
}

void ZC_GUI_IMAGE::draw()
{
    if (visible)
        animation->draw();
}

float ZC_GUI_IMAGE::getWidth()
{
    return animation->width;
}

float ZC_GUI_IMAGE::getHeight()
{
    return animation->height;
}

uintptr_t ZC_GUI_IMAGE::getBatchKey()
{
    // The container reads this key when it rebuilds its levels, so a texture change regroups
    // nothing until then.
    return reinterpret_cast<uintptr_t>(animation->mesh.texture);
}

void ZC_GUI_IMAGE::loadResources()
{
    animation->acquireTexture();
    // Puts the stored alpha on the mesh again after the texture is fetched.
    setAlpha(alpha);
}

void ZC_GUI_IMAGE::releaseResources()
{
    animation->releaseTexture();
}

void ZC_GUI_IMAGE::setAlpha(float value)
{
    applyMeshAlpha(&animation->mesh, value);
}

void ZC_GUI_IMAGE::setTexture(const std::string& name)
{
    animation->setTextureName(name);
}

}  // namespace ZOR
