#pragma once
// One enumeration names both what a cell holds and the tool that marks it, so
// that a mark is correct exactly when the tool equals the cell's type. A level
// file may hold other values; the fixed underlying type keeps them intact (and
// lets other units declare the enumeration without this header).
namespace GEElement {

enum Type : int {
    SQUARE = 100,  // a picture cell; the square tool
    CROSS = 101,   // an empty cell; the cross tool
};

}  // namespace GEElement
