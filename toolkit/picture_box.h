#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "toolkit/checked.h"
#include "toolkit/control.h"
#include "toolkit/picture.h"

namespace toolkit {

// A picture inside a thin border. A box starts out hidden, enabled and empty.
class PictureBox : public Control {
public:
    PictureBox(Window& window, std::string_view name, Size size);

    void moveTo(Point place);
    void setEnabled(bool enabled);

    [[nodiscard]] Picture picture() const;
    void setPicture(Picture picture);

    void onClick(std::function<void()> handler);
};

struct PictureBoxArrayDesign {
    std::string_view name;  // item 17 is called "name(17)"
    int count;
    Size size;
};

class PictureBoxArray {
public:
    PictureBoxArray(Window& window, const PictureBoxArrayDesign& design);

    PictureBox& operator[](int index) { return boxes[checkedIndex(index, boxes.size())]; }
    auto begin() { return boxes.begin(); }
    auto end() { return boxes.end(); }

    // The handler receives the index of the clicked item.
    void onClick(const std::function<void(int)>& handler);

private:
    std::vector<PictureBox> boxes;
};

}  // namespace toolkit
