// The parameters dialog driven as a user drives it: its window built from template 130, the
// defaults, the tab order, typing and Enter, refused fields, the checks' messages, Cancel.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>


#include "AfxMessageBox.h"
#include "CPolarScopeDlg.h"
#include "LocalTime.h"
#include "PolarScopeDialog.h"
#include "ReticleMessages.h"
#include "ScopeSettings.h"
#include "polar_scope_test_support.h"

namespace {

// Drives the polar scope parameters dialog through its real widgets and compares what the user
// sees with what lands in the global ScopeSettings record. A test queues its steps on a
// ModalScript before calling DoModal, which blocks while the dialog is open; the queued lambda
// runs against the shown window and must end it, by OK, Cancel or reject(), for DoModal to return.
// Prompts raised meanwhile are collected by a MessageRecorder and checked afterwards. The fixture
// resets the record before each test, so tests do not depend on their order, but a loop inside a
// test has to reset what it relies on itself.
void Click(const CPolarScopeDlg& dlg, int id)
{
    QTest::mouseClick(dlg.GetDlgItem(id), Qt::LeftButton);
}

// Decodes narrow literals that hold accented letters, such as the "é" of the window title, so that
// they compare equal to the text the widgets return.
QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// Every field of the record, compared one by one (the record has padding).
void ExpectSameSettings(const ScopeSettingsRecord& a, const ScopeSettingsRecord& b)
{
    // EXPECT rather than ASSERT, so that one run reports every differing field instead of stopping
    // at the first. A field added to the record has to be added here too, or a change to it goes
    // unnoticed.
    EXPECT_EQ(a.year, b.year);
    EXPECT_EQ(a.focalLength, b.focalLength);
    EXPECT_EQ(a.innerDiameter, b.innerDiameter);
    EXPECT_EQ(a.outerDiameter, b.outerDiameter);
    EXPECT_EQ(a.southern, b.southern);
    EXPECT_EQ(a.magnification, b.magnification);
    EXPECT_EQ(a.innerLimitLow, b.innerLimitLow);
    EXPECT_EQ(a.innerLimitHigh, b.innerLimitHigh);
    EXPECT_EQ(a.outerLimitLow, b.outerLimitLow);
    EXPECT_EQ(a.outerLimitHigh, b.outerLimitHigh);
    EXPECT_EQ(a.penScale, b.penScale);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(a.stars[i].x, b.stars[i].x);
        EXPECT_EQ(a.stars[i].y, b.stars[i].y);
    }
    EXPECT_EQ(a.reticleReady, b.reticleReady);
    EXPECT_EQ(a.recomputing, b.recomputing);
    EXPECT_EQ(a.printing, b.printing);
}

// Gives each test a freshly initialised settings record, since ScopeSettings is global and would
// otherwise carry values confirmed by the test before.
class ParametersDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes before the test body builds a dialog, because Qt needs its application object
        // before the first widget exists.
        TestApp();
        ScopeSettings = ScopeSettingsRecord{};
    }
};

// Recomputes the pixel layout from the template's dialog units and compares it with the real
// widgets, so the test holds for whatever metrics the font has on the machine.
TEST_F(ParametersDialog, WindowFollowsTemplate130)
{
    CPolarScopeDlg dlg;
    ModalScript script;
    script.Then([&](QDialog* window) {
        EXPECT_EQ(window->windowTitle(), Utf8("  Réticule de viseur polaire"));
        EXPECT_TRUE(window->isModal());

        // Dialog units: x in quarters of the font's average letter width, y in eighths of its height.
        auto* year = Field(dlg, IDC_YEAR);
        ASSERT_NE(year, nullptr);
        EXPECT_EQ(year->font().pointSize(), 8);
        const QFontMetrics metrics(year->font());
        const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        // The integer divisions round the average letter width to a whole pixel before it is
        // quartered. With 52 letters 338 pixels wide, 338 / 26 is 13, twice the average; (13 + 1)
        // / 2 gives 7, and a horizontal unit is 1.75 pixels. Dividing in floating point would give
        // 1.625 and shift the wider controls by many pixels.
        const double unitX = ((letters / 26 + 1) / 2) / 4.0;
        const double unitY = metrics.height() / 8.0;
        const QWidget* client = year->parentWidget();
        // The template's client area is 271 by 114 units; the pixel of tolerance, here and for
        // each control below, absorbs rounding to whole pixels.
        EXPECT_NEAR(client->width(), 271 * unitX, 1.0);
        EXPECT_NEAR(client->height(), 114 * unitY, 1.0);

        const QList<QLabel*> labels = client->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        for (const DialogControl& c : kPolarScopeControls) {
            const QString text = Utf8(c.text);
            QWidget* widget = dlg.GetDlgItem(c.id);
            // Controls with a negative id cannot be told apart by it, so they are looked up by
            // their text among the client's direct child labels. This takes the first match, and
            // so relies on the label texts being distinct.
            if (c.id < 0) {
                const auto found = std::find_if(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == text; });
                ASSERT_NE(found, labels.end()) << "label " << c.text;
                widget = *found;
            }
            ASSERT_NE(widget, nullptr) << "control " << c.id;
            SCOPED_TRACE(c.id < 0 ? std::string(c.text) : std::to_string(c.id));
            EXPECT_NEAR(widget->x(), c.x * unitX, 1.0);
            EXPECT_NEAR(widget->y(), c.y * unitY, 1.0);
            EXPECT_NEAR(widget->width(), c.width * unitX, 1.0);
            EXPECT_NEAR(widget->height(), c.height * unitY, 1.0);
            switch (c.kind) {
            case ControlKind::Edit:
                EXPECT_NE(qobject_cast<QLineEdit*>(widget), nullptr);
                break;
            case ControlKind::AutoCheckBox:
                ASSERT_NE(qobject_cast<QCheckBox*>(widget), nullptr);
                EXPECT_EQ(qobject_cast<QCheckBox*>(widget)->text(), text);
                break;
            case ControlKind::DefPushButton:
            case ControlKind::PushButton:
                ASSERT_NE(qobject_cast<QPushButton*>(widget), nullptr);
                EXPECT_EQ(qobject_cast<QPushButton*>(widget)->text(), text);
                // Checked in both directions: the DefPushButton must be the default and a plain
                // PushButton must not, as Enter in a field goes to the default button.
                EXPECT_EQ(qobject_cast<QPushButton*>(widget)->isDefault(), c.kind == ControlKind::DefPushButton);
                break;
            case ControlKind::StaticText: {
                auto* label = qobject_cast<QLabel*>(widget);
                EXPECT_LE(label->fontMetrics().horizontalAdvance(text), label->width()) << "the label shows whole";
                EXPECT_EQ(label->font().pointSize(), 8);
                break;
            }
            default:
                break;
            }
        }

        auto* bar = window->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        QStringList items;
        for (QAction* action : bar->actions()) {
            items << action->text();
            EXPECT_EQ(action->menu(), nullptr) << "a command on the bar, not a pop-up";
        }
        EXPECT_EQ(items, (QStringList{"Ouvrir", "Enregistrer", "Tout effacer"}));
        // QRect::bottom() is the last row inside the rectangle, not the one after it: a bar at 0
        // with a height of 22 has its bottom at 21, and a client area starting at 22 passes.
        EXPECT_LE(bar->geometry().bottom(), client->geometry().top());
        window->reject();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.Finished());
}

// Opens the dialog twice and confirms non-default values the first time, so the second pass would
// reveal any value carried over from the record or from the earlier dialog.
TEST_F(ParametersDialog, EveryOpeningStartsFromTheDefaults)
{
    const QString thisYear = QString::number(CurrentLocalYear());
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first opening" : "second opening");
        // A year that is neither the current one nor the 2000 typed below, so the checks can tell
        // whether the field was filled from the record and whether opening the dialog wrote to it.
        ScopeSettings.year = 1234;
        CPolarScopeDlg dlg;
        ModalScript script;
        script.Then([&](QDialog*) {
            EXPECT_EQ(ScopeSettings.year, 1234) << "the record keeps its year until a run completes";
            EXPECT_EQ(Field(dlg, IDC_YEAR)->text(), thisYear);
            EXPECT_EQ(Field(dlg, IDC_INNER_DIAMETER)->text(), "15");
            EXPECT_EQ(Field(dlg, IDC_FOCAL_LENGTH)->text(), "150");
            EXPECT_EQ(Field(dlg, IDC_OUTER_DIAMETER)->text(), "20");
            EXPECT_FALSE(SouthBox(dlg)->isChecked());
            // Confirm other values, so that the next opening could only show them by mistake.
            TypeFields(dlg, {"2000", "200", "30", "35"});
            // The box was just seen unchecked, so one click checks it and the record must end with
            // southern at 1.
            Click(dlg, IDC_SOUTHERN);
            Click(dlg, IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(ScopeSettings.year, 2000);
        // Shows that the confirmed values did reach the record. Without that, the second pass
        // would find the defaults simply because nothing had been stored.
        EXPECT_EQ(ScopeSettings.southern, 1);
    }
}

TEST_F(ParametersDialog, TabMovesInCreationOrderFromTheYearField)
{
    CPolarScopeDlg dlg;
    ModalScript script;
    script.Then([&](QDialog* window) {
        ASSERT_EQ(QApplication::focusWidget(), dlg.GetDlgItem(IDC_YEAR));
        // The whole year is selected on opening, so the first key typed replaces it.
        EXPECT_EQ(Field(dlg, IDC_YEAR)->selectedText(), Field(dlg, IDC_YEAR)->text());
        // The list ends with the year field again, which checks that Tab wraps round from Cancel.
        // The Backtab after the loop checks the same wrap in the other direction.
        const int order[] = {IDC_INNER_DIAMETER, IDC_FOCAL_LENGTH, IDC_OUTER_DIAMETER, IDC_SOUTHERN, IDOK, IDCANCEL, IDC_YEAR};
        for (int id : order) {
            // The key goes to whichever widget has the focus at that moment, so each step
            // continues from where the previous one really landed.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), dlg.GetDlgItem(id)) << "expected control " << id;
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), dlg.GetDlgItem(IDCANCEL));
        window->reject();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(ParametersDialog, TypedValuesAndEnterConfirm)
{
    MessageRecorder boxes;
    CPolarScopeDlg dlg;
    ModalScript script;
    script.Then([&](QDialog*) {
        TypeFields(dlg, {"2002", "180.75", "18", "25"});
        // Enter is pressed in an edit field, not on the button, so this covers confirming through
        // the default button where other tests click OK.
        QTest::keyClick(Field(dlg, IDC_OUTER_DIAMETER), Qt::Key_Return);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.Texts().join(" | ").toStdString();
    EXPECT_EQ(ScopeSettings.year, 2002);
    // The record takes the whole part: 180.75 is stored as 180, where rounding would give 181. The
    // dialog's own member, checked below, keeps the fraction.
    EXPECT_EQ(ScopeSettings.focalLength, 180);
    EXPECT_EQ(ScopeSettings.innerDiameter, 18);
    EXPECT_EQ(ScopeSettings.outerDiameter, 25);
    EXPECT_EQ(ScopeSettings.southern, 0);
    EXPECT_EQ(dlg.m_focalLength, 180.75) << "the member keeps the fraction";
    EXPECT_GT(ScopeSettings.innerLimitLow, 0.0);
    EXPECT_NE(ScopeSettings.stars[0].x, 0.0) << "the stars were computed";
}

// A refused field: the checks' exchange and the closing exchange both refuse it, so the
// prompt comes twice and the dialog stays open with the field selected. Blanks and tabs
// around a number are accepted.
TEST_F(ParametersDialog, FieldTextsRefusedOrTaken)
{
    struct Case {
        int field;
        const char* text;
        bool taken;
        int stored;  // ScopeSettings' value of that field when taken
    };
    // The refused texts include zeros written "-0" and ".0", a blank inside the digits and a
    // decimal comma; the taken ones include an exponent, where "1.6e2" is 160, and a leading plus
    // sign. Only one field is changed per case, so the others keep the defaults.
    const Case cases[] = {
        {IDC_YEAR, "", false, 0},
        {IDC_FOCAL_LENGTH, "abc", false, 0},
        {IDC_OUTER_DIAMETER, "-0", false, 0},
        {IDC_INNER_DIAMETER, ".0", false, 0},
        {IDC_YEAR, "20 02", false, 0},
        {IDC_FOCAL_LENGTH, "1,5e2", false, 0},
        {IDC_INNER_DIAMETER, " 12\t", true, 12},
        {IDC_FOCAL_LENGTH, "\t1.6e2  ", true, 160},
        {IDC_YEAR, "+2001", true, 2001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("field ") + std::to_string(c.field) + " text \"" + c.text + "\"");
        // The fixture's reset runs once per test, not once per case, so the loop repeats it; the
        // recorder below is also new each time, which keeps the count of boxes to this case.
        ScopeSettings = ScopeSettingsRecord{};
        MessageRecorder boxes;
        CPolarScopeDlg dlg;
        // Kept so that the owner of each box can be compared after DoModal has returned; only the
        // pointer is compared by then, the window is not used through it.
        QDialog* shown = nullptr;
        ModalScript script;
        script.Then([&](QDialog* window) {
            shown = window;
            // Set directly instead of typed key by key, because a Tab keystroke would move the
            // focus rather than enter a character.
            Field(dlg, c.field)->setText(Utf8(c.text));
            Click(dlg, IDOK);
            // A taken text has already ended the dialog through OK, so the checks on an open
            // window and the reject() apply to refused texts alone.
            if (c.taken)
                return;
            EXPECT_TRUE(window->isVisible()) << "a refused field keeps the dialog open";
            EXPECT_EQ(QApplication::focusWidget(), dlg.GetDlgItem(c.field));
            EXPECT_EQ(Field(dlg, c.field)->selectedText(), Utf8(c.text));
            window->reject();
        });
        const int result = dlg.DoModal();
        if (c.taken) {
            EXPECT_EQ(result, IDOK);
            EXPECT_TRUE(boxes.boxes.empty()) << boxes.Texts().join(" | ").toStdString();
            // The taken cases use the year, focal length and inner diameter, so the last branch
            // stands for the inner diameter. A taken case for the outer diameter would need a
            // branch of its own.
            const int stored = c.field == IDC_YEAR ? ScopeSettings.year
                               : c.field == IDC_FOCAL_LENGTH ? ScopeSettings.focalLength
                                                              : ScopeSettings.innerDiameter;
            EXPECT_EQ(stored, c.stored);
            continue;
        }
        EXPECT_EQ(result, IDCANCEL);
        ASSERT_EQ(boxes.boxes.size(), 2u) << boxes.Texts().join(" | ").toStdString();
        for (const RecordedBox& box : boxes.boxes) {
            EXPECT_EQ(box.text, "Tapez un nombre.");
            EXPECT_EQ(box.caption, AfxGetAppName());
            EXPECT_EQ(box.icon, MessageIcon::Warning);
            EXPECT_EQ(box.owner, shown);
        }
    }
}

// The exchange runs year, outer, focal, inner, hemisphere and stops at a refused field: the
// fields before it are taken, the ones after it keep their previous members, and the checks
// run on that mixture, through to the stars.
TEST_F(ParametersDialog, ExchangeStopsAtTheRefusedField)
{
    MessageRecorder boxes;
    CPolarScopeDlg dlg;
    ModalScript script;
    script.Then([&](QDialog* window) {
        // The values are in the order year, focal, inner, outer, which is not the order of the
        // exchange: the refused "x" is second here but third there, after the outer diameter.
        TypeFields(dlg, {"2010", "x", "12", "30"});
        Click(dlg, IDC_SOUTHERN);
        Click(dlg, IDOK);
        EXPECT_TRUE(window->isVisible());
        window->reject();
    });
    // The dialog ends cancelled, yet the record holds the 2010 and 30 typed: the refused OK had
    // already written them, and rejecting the window afterwards does not take them back.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(boxes.Texts(), (QStringList{"Tapez un nombre.", "Tapez un nombre."}));
    EXPECT_EQ(ScopeSettings.year, 2010);
    EXPECT_EQ(ScopeSettings.outerDiameter, 30);
    EXPECT_EQ(ScopeSettings.focalLength, 150);
    // The 12 typed was valid but comes after the refused focal length in the exchange, so the
    // default 15 remains; the checked hemisphere box is lost in the same way.
    EXPECT_EQ(ScopeSettings.innerDiameter, 15);
    EXPECT_EQ(ScopeSettings.southern, 0);
    // The refused exchange does not stop the checks: they pass on these values and place the
    // stars; only the closing exchange keeps the dialog open.
    EXPECT_NE(ScopeSettings.stars[0].x, 0.0);
    EXPECT_NE(ScopeSettings.innerLimitLow, 10.0);
}

TEST_F(ParametersDialog, ChecksSpeakThroughTheDialog)
{
    // One set of typed values with the messages it must raise, in order, and whether OK still
    // closes the dialog.
    struct Case {
        const char* year;
        const char* focal;
        const char* inner;
        const char* outer;
        std::vector<const char*> texts;
        const char* caption;
        bool closes;
    };
    // The first case breaks two limits and expects both messages, focal length before year, so a
    // failed check does not hide the next. An outer diameter of 0.5 and one of -3 lead to
    // different messages. The last case is only an adjustment: it speaks, under its own caption,
    // and still closes.
    const Case cases[] = {
        {"3000", "50", "15", "20", {ReticleMessages::kFocalRange, ReticleMessages::kYearRange}, ReticleMessages::kCaption, false},
        {"2002", "150", "15", "0.5", {ReticleMessages::kMissingData}, ReticleMessages::kCaption, false},
        {"2002", "150", "15", "-3", {ReticleMessages::kOuterTooSmall}, ReticleMessages::kCaption, false},
        {"2000", "300", "15", "20", {ReticleMessages::kInnerAdjusted}, ReticleMessages::kAdjustCaption, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.year) + " " + c.focal + " " + c.inner + " " + c.outer);
        MessageRecorder boxes;
        CPolarScopeDlg dlg;
        QDialog* shown = nullptr;
        ModalScript script;
        script.Then([&](QDialog* window) {
            shown = window;
            TypeFields(dlg, {c.year, c.focal, c.inner, c.outer});
            Click(dlg, IDOK);
            if (!c.closes) {
                EXPECT_TRUE(window->isVisible());
                EXPECT_EQ(Field(dlg, IDC_FOCAL_LENGTH)->text(), c.focal) << "the user's text stays";
                window->reject();
            }
        });
        EXPECT_EQ(dlg.DoModal(), c.closes ? IDOK : IDCANCEL);
        QStringList expected;
        for (const char* text : c.texts)
            expected << Utf8(text);
        EXPECT_EQ(boxes.Texts(), expected);
        for (const RecordedBox& box : boxes.boxes) {
            EXPECT_EQ(box.caption, Utf8(c.caption));
            EXPECT_EQ(box.icon, MessageIcon::Error);
            EXPECT_EQ(box.owner, shown) << "the dialog owns the box";
        }
    }
    // Depends on the adjusting case staying last in the table: it types 15 for the inner ring and
    // the record ends with 17. A case added after it would overwrite that value.
    EXPECT_EQ(ScopeSettings.innerDiameter, 17) << "the last case raised the inner ring";
}

// Cancel, Escape and the close box all end with IDCANCEL and leave the record as it was, its
// year included: this year's label beside the stars of the year confirmed before would be a
// wrong reticle.
TEST_F(ParametersDialog, CancelLeavesTheSettingsAsTheyWere)
{
    // The three ways of leaving share one signature, so the loop can run the same edits and the
    // same comparison for each.
    const std::function<void(CPolarScopeDlg&, QDialog*)> ways[] = {
        [](CPolarScopeDlg& dlg, QDialog*) { Click(dlg, IDCANCEL); },
        [](CPolarScopeDlg& dlg, QDialog*) { QTest::keyClick(dlg.GetDlgItem(IDC_FOCAL_LENGTH), Qt::Key_Escape); },
        [](CPolarScopeDlg&, QDialog* window) { window->close(); },
    };
    for (const auto& cancel : ways) {
        ScopeSettings = ScopeSettingsRecord{};
        // These differ from what the dialog shows on opening (the current year, 150, 15 and 20),
        // so writing the dialog's defaults into the record would be caught as surely as writing a
        // typed value.
        ScopeSettings.year = 1999;
        ScopeSettings.focalLength = 222;
        ScopeSettings.innerDiameter = 33;
        ScopeSettings.outerDiameter = 38;
        ScopeSettings.southern = 1;
        ScopeSettings.reticleReady = 1;
        ScopeSettings.recomputing = 1;
        // The limit and the star position are computed values; setting them by hand makes a
        // recomputation during a cancelled run visible.
        ScopeSettings.innerLimitLow = 12.5;
        ScopeSettings.stars[2] = {1.5, -2.5};
        // Copied after the last assignment and before the dialog exists, so it is the exact state
        // that cancelling has to leave.
        ScopeSettingsRecord expected = ScopeSettings;
        expected.recomputing = 0;  // the opening clears it

        CPolarScopeDlg dlg;
        ModalScript script;
        script.Then([&](QDialog* window) {
            // Edits the dialog before leaving it. The record's 222, the default 150 and this 400
            // all differ, so a failure shows which value got through.
            TypeInto(Field(dlg, IDC_FOCAL_LENGTH), "400");
            Click(dlg, IDC_SOUTHERN);
            cancel(dlg, window);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        ExpectSameSettings(ScopeSettings, expected);
    }
}

// Checks that the dialog takes the active window as its parent and centres itself on it.
TEST_F(ParametersDialog, CentredOverTheWindowInFront)
{
    QWidget owner;
    owner.setGeometry(60, 40, 640, 480);  // inside the offscreen screen of 800 x 600
    owner.show();
    owner.activateWindow();
    // Activation arrives through the event loop, so the test waits for it; opening the dialog
    // earlier could find no active window to be centred over.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));

    CPolarScopeDlg dlg;
    ModalScript script;
    script.Then([&](QDialog* window) {
        EXPECT_EQ(window->parentWidget(), &owner);
        const QPoint offset = window->frameGeometry().center() - owner.frameGeometry().center();
        // manhattanLength() adds the horizontal and vertical offsets, so 2 allows one pixel on
        // each axis, as halving odd sizes can cost.
        EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
        window->reject();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

}  // namespace
