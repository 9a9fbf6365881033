#pragma once
// Makes the game's windows whose types the window-type registry does not
// hold. A screen whose class comes with a later part of the game is made as
// a simple window meanwhile, so window files keep their final types.
#include <string>

namespace pugi {
class xml_document;
}

class ZCWindow;

// The window of the document's first element by its "_type"; null without
// "_type" or "_name", or for a type of none of the rows.
ZCWindow* createGameWindow(const pugi::xml_document& document);

std::string windowTypeOptions();
std::string windowTypeSidebar();
std::string windowTypeEditbox();
std::string windowTypeLevel();
std::string windowTypeHelp();
std::string windowTypeTrophy();
std::string windowTypeSimple();
std::string windowTypeTrophyGet();
std::string windowTypeSunime();
std::string windowTypeShop();
std::string windowTypeHealth();
std::string windowTypeOfferwall();
