#include "ControlFactory.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "gui/runtime/Runtime.h"
#include "gui/runtime/WindowWidget.h"
#include "gui/widgets/ComboRows.h"
#include "gui/widgets/PicButton.h"
#include "gui/widgets/PictureBox.h"
#include "gui/widgets/PushButton.h"
#include "gui/widgets/TextLabel.h"

namespace gui {
namespace {

// Windows timers fire at most this often (USER_TIMER_MINIMUM).
constexpr int kShortestTimerMs = 10;
// A drop-down list shows at least this many pixels of rows.
constexpr int kMinimumListHeight = 160;

template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};

Qt::Alignment toAlignment(HAlign align)
{
    switch (align) {
    case HAlign::Centre: return Qt::AlignHCenter;
    case HAlign::Right: return Qt::AlignRight;
    case HAlign::Left: break;
    }
    return Qt::AlignLeft;
}

Qt::CursorShape toCursor(Cursor cursor)
{
    switch (cursor) {
    case Cursor::Hand: return Qt::PointingHandCursor;
    case Cursor::IBeam: return Qt::IBeamCursor;
    case Cursor::Arrow: break;
    }
    return Qt::ArrowCursor;
}

QPalette withColours(QPalette palette, const Colour& text, const Colour& back)
{
    palette.setColor(QPalette::Text, toQColor(text));
    palette.setColor(QPalette::WindowText, toQColor(text));
    palette.setColor(QPalette::Base, toQColor(back));
    return palette;
}

void setColours(QWidget* widget, const Colour& text, const Colour& back)
{
    widget->setPalette(withColours(widget->palette(), text, back));
}

// Every combo box is black on white. The style caches what it paints for a
// combo box under the identity of its palette, and a palette set on each box
// is a new one every time a window is built: each window would leave cache
// entries behind for good. So the colours are the class's palette, which
// every box takes as it is: with no role marked as set, nothing is resolved
// per box against its parent (windows and picture boxes set no palette of
// their own). Checked at every build, because a change of the application's
// palette drops the class palettes.
void colourComboBoxes()
{
    QPalette palette = withColours(QApplication::palette(), kBlack, kWhite);
    palette.setResolveMask(0);
    if (QApplication::palette("QComboBox") != palette)
        QApplication::setPalette(palette, "QComboBox");
}

} // namespace

void installFontSubstitutions()
{
    const QString cjk = QStringLiteral("WenQuanYi Micro Hei");
    QFont::insertSubstitutions(QStringLiteral("宋体"), {QStringLiteral("SimSun"), QStringLiteral("NSimSun"), cjk});
    QFont::insertSubstitutions(QStringLiteral("黑体"), {QStringLiteral("SimHei"), cjk});
}

QFont toQFont(const Font& font)
{
    // The system's default GUI font on Windows: 宋体, 12 px.
    QFont result(QString::fromStdString(font.isDefault() ? std::string("宋体") : font.face));
    result.setPixelSize(font.pixelHeight > 0 ? font.pixelHeight : 12);
    result.setWeight(font.weight >= 600 ? QFont::Bold : QFont::Normal);
    return result;
}

QColor toQColor(const Colour& colour)
{
    return colour.isDefault ? QColor(0xF0, 0xF0, 0xF0) : QColor::fromRgb(colour.rgb);
}

void ControlFactory::buildAll()
{
    const WindowDefinition& def = *state_.lock()->def;
    for (const ControlDefinition& control : def.controls) {
        ControlInstance instance;
        instance.def = &control;
        instance.handle = runtime_.newHandle();
        instance.widget = create(control, instance);
        if (instance.widget) {
            instance.widget->setGeometry(control.rect.left, control.rect.top, control.rect.width, control.rect.height);
            instance.widget->setEnabled(!control.disabled);
            instance.widget->setCursor(toCursor(control.cursor));
            instance.widget->setFocusPolicy(control.tabStop ? Qt::StrongFocus : instance.widget->focusPolicy());
        }
        window_.controls_.emplace(control.id, instance);
    }
    // Controls inside a picture box move into it (it clips them).
    for (const ControlDefinition& control : def.controls) {
        ControlInstance* child = window_.control(control.id);
        ControlInstance* parent = control.parent ? window_.control(control.parent) : nullptr;
        if (child->widget && parent && parent->widget && parent != child)
            child->widget->setParent(parent->widget);
    }
    // An earlier control covers a later one: raise from the last to the first.
    for (auto it = def.controls.rbegin(); it != def.controls.rend(); ++it)
        if (QWidget* widget = window_.control(it->id)->widget)
            widget->raise();
    for (const ControlDefinition& control : def.controls)
        if (QWidget* widget = window_.control(control.id)->widget)
            widget->setVisible(control.visible);
}

QWidget* ControlFactory::create(const ControlDefinition& def, ControlInstance& instance)
{
    QWidget* parent = &window_;
    Runtime& runtime = runtime_;
    auto state = state_;
    const auto raiser = [&runtime, state, d = &def](int event) {
        return [&runtime, state, d, event] {
            if (auto s = state.lock())
                runtime.raise(s, d, event);
        };
    };
    const auto pressRaiser = [&runtime, state, d = &def](QPoint at) {
        if (auto s = state.lock())
            runtime.raise(s, d, event::kLeftButtonDown, at);
    };
    const auto picture = [&runtime](const AssetName& name) {
        return name.empty() ? nullptr : runtime.pictures().get(name);
    };

    return std::visit(
        Overloaded{
            [&](const ButtonProps& p) -> QWidget* {
                auto* button = new widgets::PushButton(QString::fromStdString(p.caption), parent);
                button->setFont(toQFont(p.font));
                button->setAutoDefault(false);  // Enter is the window's business
                QObject::connect(button, &QPushButton::clicked, button, raiser(event::kClicked));
                return button;
            },
            [&](const PicBtnProps& p) -> QWidget* {
                auto* button = new widgets::PicButton(parent);
                button->setPictures({picture(p.normal), picture(p.hover), picture(p.pressed), picture(p.disabled)});
                QObject::connect(button, &widgets::PicButton::clicked, button, raiser(event::kClicked));
                return button;
            },
            [&](const TransLabelProps& p) -> QWidget* {
                auto* label = new widgets::TextLabel(parent);
                label->setText(QString::fromStdString(p.caption));
                label->setFont(toQFont(p.font));
                label->setTextColour(toQColor(p.textColour));
                // A transparent label's wrapped caption runs from the top.
                label->setLayout(toAlignment(p.align) | (p.wordWrap ? Qt::AlignTop : Qt::AlignVCenter), p.wordWrap);
                QObject::connect(label, &widgets::TextLabel::leftButtonDown, label, pressRaiser);
                return label;
            },
            [&](const LabelProps& p) -> QWidget* {
                auto* label = new widgets::TextLabel(parent);
                label->setText(QString::fromStdString(p.caption));
                label->setFont(toQFont(p.font));
                label->setTextColour(toQColor(p.textColour));
                label->setBackground(toQColor(p.backColour));
                label->setLayout(toAlignment(p.align) | Qt::AlignVCenter, p.wordWrap);  // wrapped or not
                return label;
            },
            [&](const PicBoxProps& p) -> QWidget* {
                auto* box = new widgets::PictureBox(runtime.clock(), parent);
                box->setPicture(picture(p.picture), static_cast<widgets::PictureBox::Mode>(p.mode));
                QObject::connect(box, &widgets::PictureBox::leftButtonDown, box, pressRaiser);
                return box;
            },
            [&](const EditBoxProps& p) -> QWidget* {
                auto* edit = new QLineEdit(QString::fromStdString(p.content), parent);
                edit->setFont(toQFont(p.font));
                setColours(edit, p.textColour, p.backColour);
                edit->setFrame(p.border != EditBorder::None);
                if (p.inputMode == InputMode::Password) {
                    edit->setEchoMode(QLineEdit::Password);
                    // '*'; a style sheet replaces the palette, so it names the colours too.
                    edit->setStyleSheet(
                        QStringLiteral("lineedit-password-character: 42; color: %1; background-color: %2")
                            .arg(toQColor(p.textColour).name(), toQColor(p.backColour).name()));
                } else if (p.inputMode == InputMode::DigitsAndMinus) {
                    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-0-9]*")), edit));
                }
                return edit;
            },
            [&](const ComboBoxProps& p) -> QWidget* {
                colourComboBoxes();
                auto* combo = new QComboBox(parent);
                combo->setFont(toQFont(p.font));
                for (const std::string& item : p.items)
                    combo->addItem(QString::fromStdString(item));
                combo->setCurrentIndex(p.initialSelection >= 0 && p.initialSelection < combo->count() ? p.initialSelection : -1);
                widgets::ComboRows::addExtraHeight(*combo, p.extraRowHeight);
                const int rowHeight = std::max(1, combo->fontMetrics().height() + p.extraRowHeight);
                combo->setMaxVisibleItems(std::max(combo->maxVisibleItems(), (kMinimumListHeight + rowHeight - 1) / rowHeight));
                combo->view()->window()->setMinimumHeight(kMinimumListHeight);  // also with few items
                // Only a user's confirmed choice raises the event, also of the item already selected.
                // Posted: runs after the combo box has closed its list and taken the selection.
                QObject::connect(combo, &QComboBox::activated, combo, [combo, fire = raiser(event::kItemSelected)] {
                    QMetaObject::invokeMethod(combo, fire, Qt::QueuedConnection);
                });
                return combo;
            },
            [&](const CheckBoxProps& p) -> QWidget* {
                auto* box = new QCheckBox(QString::fromStdString(p.caption), parent);
                box->setFont(toQFont(p.font));
                box->setChecked(p.checked);
                return box;
            },
            [&](const TimerProps& p) -> QWidget* {
                const auto interval = std::chrono::milliseconds(std::max(p.intervalMs, kShortestTimerMs));
                instance.timer = runtime.clock().startTimer(interval, true, raiser(event::kTick));
                return nullptr;
            },
        },
        def.props);
}

} // namespace gui
