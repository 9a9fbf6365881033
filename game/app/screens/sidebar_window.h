#pragma once
// The side bar beside every menu screen: packs, trophies, options, back,
// shop, tutorials and the offer wall.
#include "engine/scene/windows/window.h"

class gcWindow_Sidebar : public ZCWindow {
public:
    enum : int {
        ID_PACKS = 2,
        ID_TROPHIES = 3,
        ID_OPTIONS = 4,
        ID_BACK = 5,
        ID_SHOP = 6,
        ID_TUTORIALS = 8,
        ID_OFFERWALL = 9,
    };

    void onGuiEvent(int id) override;
    void onShowBegin() override;
    // Loading has ended, so the level screen exists now if it ever will:
    // its show and hide tell the bar whether back is offered.
    void refresh() override;

    // Hides the open menu screens with their titles.
    void closeMenuScreens(bool immediately);
    void back();

private:
    static void fadeCovered(void* self);
    static void levelsShown(void* self);
    static void levelsHidden(void* self);
    void setBackOffered(bool offered);
};
