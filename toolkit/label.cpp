#include "toolkit/label.h"

#include <QLabel>

#include "toolkit/to_qt.h"

namespace toolkit {
namespace {

// Most Linux machines lack Arial Black, so the font falls back on the nearest free face, and then
// on the default one.
QFont heavyFont(double pointSize, Slant slant) {
    QFont font;
    font.setFamilies({"Arial Black", "Open Sans Extrabold", font.family()});
    font.setWeight(QFont::Black);
    font.setPointSizeF(pointSize);
    font.setItalic(slant == Slant::italic);
    return font;
}

}  // namespace

Label::Label(Window& window, const LabelDesign& design)
    : Control(window, new QLabel, design.name, design.place, design.size, design.visibility) {
    auto& label = widget<QLabel>();
    label.setTextFormat(Qt::PlainText);
    label.setFont(heavyFont(design.pointSize, design.slant));
    label.setAlignment(Qt::AlignTop |
                       (design.alignment == Alignment::left ? Qt::AlignLeft : Qt::AlignHCenter));

    QPalette palette;
    palette.setColor(QPalette::WindowText, toQt(design.text));
    label.setPalette(palette);
    label.setAutoFillBackground(true);

    setCaption(design.caption);
}

void Label::setCaption(std::string_view caption) {
    widget<QLabel>().setText(toQt(caption));
}

}  // namespace toolkit
