#pragma once
// Framework bots built from the property maps of a window file's "bots".
// Every value is read as a float (a missing key reads as 0) and a position as
// three blank-separated numbers.
class ZCPropertyMap;
class ZCBot_Move;
class ZCBot_MoveLoop;
class ZCBot_GuiShow;
class ZCBot_GuiHide;
class ZCBot_Animation;

namespace ZOR {
struct ZS_TRANSFORM3;
class ZC_GUI_OBJECT;
class G_ANIMATION;
}

// "delay", "time", "position_begin", "position_end".
ZCBot_Move* createBotMove(const ZCPropertyMap& map, ZOR::ZS_TRANSFORM3* target);
// The same and "delay_step", the rest before every leg after the first.
ZCBot_MoveLoop* createBotMoveLoop(const ZCPropertyMap& map, ZOR::ZS_TRANSFORM3* target);
// "delay".
ZCBot_Animation* createBotAnimation(const ZCPropertyMap& map, ZOR::G_ANIMATION* target);
// "delay", "time".
ZCBot_GuiShow* createBotGuiShow(const ZCPropertyMap& map, ZOR::ZC_GUI_OBJECT* target);
ZCBot_GuiHide* createBotGuiHide(const ZCPropertyMap& map, ZOR::ZC_GUI_OBJECT* target);
