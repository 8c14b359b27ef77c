#pragma once
// Message boxes styled by the Windows style word: button set (low four
// bits), icon (next four bits) and default button; results are the pressed
// button's system id minus 1.
#include <QMessageBox>

#include <map>

namespace gui {

// Each button of a box carries its result code under this property.
inline constexpr const char* kMessageBoxResultProperty = "launcherResult";

struct MessageBoxButtons {
    std::map<const QAbstractButton*, int> results;
    int fallback = 0;  // closed without a button (Esc where the box allows it)
    int resultOf(const QAbstractButton* pressed) const
    {
        auto it = results.find(pressed);
        return it == results.end() ? fallback : it->second;
    }
};

MessageBoxButtons setUpMessageBox(QMessageBox& box, int style);

} // namespace gui
