// "Ouvrir", "Enregistrer" and "Tout effacer" on the parameters dialog's menu bar, driven
// through Qt's own file dialog, with real files on disk.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "AfxMessageBox.h"
#include "CPolarScopeDlg.h"
#include "LocalTime.h"
#include "ResourceIds.h"
#include "ReticleMessages.h"
#include "ScopeSettings.h"
#include "SharedTemporaryFolder.h"
#include "file_test_support.h"
#include "polar_scope_test_support.h"

namespace {

const QString kCaption = QString::fromUtf8("  Réticule de viseur polaire");

// Types name into the file dialog's name box and confirms with Enter.
void ChooseFile(QDialog* dialog, const QString& name)
{
    auto* files = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(files, nullptr) << "expected a file dialog, got " << dialog->windowTitle().toStdString();
    auto* box = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(box, nullptr);
    box->setFocus();
    box->setText(name);
    QTest::keyClick(box, Qt::Key_Return);
}

void CancelDialog(QDialog* dialog)
{
    QTest::keyClick(dialog, Qt::Key_Escape);
}

class ReticleFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApp();
        ScopeSettings = ScopeSettingsRecord{};
        ASSERT_TRUE(m_dir.isValid());
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    SharedTemporaryFolder m_dir{QStringLiteral("quarnel-files")};
    MessageRecorder m_boxes;
};

TEST_F(ReticleFiles, BothFileDialogsAreQtsOwnWithTheQnlFilter)
{
    struct Seen {
        QFileDialog::AcceptMode mode;
        bool confirmsOverwrite;
        QString nameBox;
        QStringList filters;
        QString suffix;
        bool native;
    };
    std::vector<Seen> seen;
    auto look = [&](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        seen.push_back({files->acceptMode(), !files->testOption(QFileDialog::DontConfirmOverwrite),
                        files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(), files->nameFilters(),
                        files->defaultSuffix(), !files->testOption(QFileDialog::DontUseNativeDialog)});
        CancelDialog(dialog);
    };
    CPolarScopeDlg dlg;
    ModalScript script;
    script
        .Then([&](QDialog* window) {
            ClickMenuItem(window, "Ouvrir");
            ClickMenuItem(window, "Enregistrer");
            window->reject();
        })
        .Then(look)
        .Then(look);
    dlg.DoModal();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].mode, QFileDialog::AcceptOpen);
    EXPECT_EQ(seen[1].mode, QFileDialog::AcceptSave);
    EXPECT_TRUE(seen[1].confirmsOverwrite);
    for (const Seen& s : seen) {
        EXPECT_EQ(s.nameBox, "*.qnl");
        EXPECT_EQ(s.filters, QStringList{QString::fromUtf8("Réticule (*.qnl)")});
        EXPECT_EQ(s.suffix, "qnl");
        EXPECT_FALSE(s.native);
    }
    EXPECT_TRUE(script.unexpected.isEmpty());
}

// Saving the defaults with the year 2002 gives the 32 bytes of WorkedExampleBytes (2002, 150,
// 15, 20, each a little-endian double); a name typed without extension gets ".qnl"; the
// caption takes the file's name and the fields keep their text.
TEST_F(ReticleFiles, SaveWritesTheWorkedExample)
{
    CPolarScopeDlg dlg;
    QString caption;
    QStringList fields;
    ModalScript script;
    script
        .Then([&](QDialog* window) {
            TypeInto(Field(dlg, IDC_YEAR), "2002.0");
            ClickMenuItem(window, "Enregistrer");
            caption = window->windowTitle();
            fields = FieldTexts(dlg);
            window->reject();
        })
        .Then([&](QDialog* files) { ChooseFile(files, Path("essai")); });
    dlg.DoModal();
    EXPECT_EQ(ReadBytes(Path("essai.qnl")), WorkedExampleBytes());
    EXPECT_EQ(caption, kCaption + " - essai.qnl");
    EXPECT_EQ(fields, (QStringList{"2002.0", "150", "15", "20"}));
    EXPECT_TRUE(m_boxes.boxes.empty()) << m_boxes.Texts().join(" | ").toStdString();
}

// A file saved from typed values, loaded and saved again under another name, gives the same
// bytes; a value that needs more than 15 digits comes back rounded to 15, as the field shows it.
TEST_F(ReticleFiles, LoadThenSaveGivesTheSameBytes)
{
    ParameterSet fine{2003.25, 123.456, 17.5, 0.1 + 0.2};
    QString reason;
    ASSERT_TRUE(WriteParameterFile(Path("long.qnl"), fine, &reason));

    CPolarScopeDlg dlg;
    QStringList loadedFields;
    QString captionAfterLoad;
    ModalScript script;
    script
        .Then([&](QDialog* window) {
            TypeFields(dlg, {"1999.5", "321.125", "12.75", "38"});
            ClickMenuItem(window, "Enregistrer");  // a.qnl from typed values
            ClickMenuItem(window, "Tout effacer");
            ClickMenuItem(window, "Ouvrir");  // a.qnl again
            ClickMenuItem(window, "Enregistrer");  // b.qnl
            ClickMenuItem(window, "Ouvrir");  // long.qnl
            loadedFields = FieldTexts(dlg);
            captionAfterLoad = window->windowTitle();
            ClickMenuItem(window, "Enregistrer");  // c.qnl
            window->reject();
        })
        .Then([&](QDialog* files) { ChooseFile(files, Path("a.qnl")); })
        .Then([&](QDialog* files) { ChooseFile(files, Path("a.qnl")); })
        .Then([&](QDialog* files) { ChooseFile(files, Path("b.qnl")); })
        .Then([&](QDialog* files) { ChooseFile(files, Path("long.qnl")); })
        .Then([&](QDialog* files) { ChooseFile(files, Path("c.qnl")); });
    dlg.DoModal();
    EXPECT_TRUE(script.Finished());
    const QByteArray a = ReadBytes(Path("a.qnl"));
    ASSERT_EQ(a.size(), 32);
    EXPECT_EQ(ReadBytes(Path("b.qnl")), a);
    EXPECT_EQ(loadedFields, (QStringList{"2003.25", "123.456", "17.5", "0.3"}));
    EXPECT_EQ(captionAfterLoad, kCaption + " - long.qnl");
    QString why;
    const std::optional<ParameterSet> c = ReadParameterFile(Path("c.qnl"), &why);
    ASSERT_TRUE(c) << why.toStdString();
    EXPECT_EQ(c->year, 2003.25);
    EXPECT_EQ(c->focalLength, 123.456);
    EXPECT_EQ(c->outerDiameter, 0.3) << "rounded to the 15 digits the field showed";
    EXPECT_NE(c->outerDiameter, fine.outerDiameter);
    EXPECT_TRUE(m_boxes.boxes.empty()) << m_boxes.Texts().join(" | ").toStdString();
}

// A file that cannot be loaded changes nothing: not the members (the dialog's values after
// it closes), not the fields, not the caption; the box names the file and the reason.
TEST_F(ReticleFiles, FilesThatCannotBeLoadedChangeNothing)
{
    struct Case {
        const char* name;
        int size;  // -1: no such file
        const char* reason;
    };
    // A pipe with no writer, refused without waiting for one.
    const NamedPipe pipe(Path("tube.qnl"));
    ASSERT_TRUE(pipe.Made());
    const Case cases[] = {
        {"court.qnl", 31, "le fichier ne contient que 31\u00a0octets, il en faut 32"},
        {"vide.qnl", 0, "le fichier ne contient que 0\u00a0octets, il en faut 32"},
        {"absent.qnl", -1, "le fichier n'existe pas"},
        {"tube.qnl", -1, "ce n'est pas un fichier ordinaire"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.boxes.clear();
        if (c.size >= 0)
            WriteBytes(Path(c.name), WorkedExampleBytes().left(c.size));
        CPolarScopeDlg dlg;
        QStringList fieldsBefore, fieldsAfter;
        QString captionAfter;
        QDialog* shown = nullptr;
        ModalScript script;
        script
            .Then([&](QDialog* window) {
                shown = window;
                TypeFields(dlg, {"2010", "200", "16", "25"});
                fieldsBefore = FieldTexts(dlg);
                ClickMenuItem(window, "Ouvrir");
                fieldsAfter = FieldTexts(dlg);
                captionAfter = window->windowTitle();
                window->reject();
            })
            .Then([&](QDialog* files) { ChooseFile(files, Path(c.name)); });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(fieldsAfter, fieldsBefore);
        EXPECT_EQ(captionAfter, kCaption);
        EXPECT_EQ(dlg.m_year, CurrentLocalYear()) << "the members keep the opening's values";
        EXPECT_EQ(dlg.m_focalLength, 150.0);
        EXPECT_EQ(dlg.m_innerDiameter, 15.0);
        EXPECT_EQ(dlg.m_outerDiameter, 20.0);
        ASSERT_EQ(m_boxes.boxes.size(), 1u);
        const RecordedBox& box = m_boxes.boxes[0];
        EXPECT_TRUE(box.text.contains(Path(c.name))) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QString::fromUtf8(c.reason))) << box.text.toStdString();
        EXPECT_EQ(box.icon, MessageIcon::Error);
        EXPECT_EQ(box.caption, AfxGetAppName());
        EXPECT_EQ(box.owner, shown);
    }
    EXPECT_FALSE(pipe.HadToUnblock());
}

TEST_F(ReticleFiles, A40ByteFileLoadsItsFirst32Bytes)
{
    WriteBytes(Path("long.qnl"), WorkedExampleBytes() + QByteArray::fromHex("000000000000F03F0000000000000040"));
    CPolarScopeDlg dlg;
    QStringList fields;
    ModalScript script;
    script
        .Then([&](QDialog* window) {
            ClickMenuItem(window, "Ouvrir");
            fields = FieldTexts(dlg);
            window->reject();
        })
        .Then([&](QDialog* files) { ChooseFile(files, Path("long.qnl")); });
    dlg.DoModal();
    EXPECT_EQ(fields, (QStringList{"2002", "150", "15", "20"}));
    EXPECT_TRUE(m_boxes.boxes.empty()) << m_boxes.Texts().join(" | ").toStdString();
}

// The file holds no hemisphere: a save with the box ticked writes the same bytes as one
// without, and a load shows the box as the last exchange left it, undoing a click since.
TEST_F(ReticleFiles, TheHemisphereIsNeverSaved)
{
    CPolarScopeDlg dlg;
    bool boxAfterLoad = false;
    ModalScript script;
    script
        .Then([&](QDialog* window) {
            TypeInto(Field(dlg, IDC_YEAR), "2002");
            ClickMenuItem(window, "Enregistrer");  // unticked
            QTest::mouseClick(SouthBox(dlg), Qt::LeftButton);
            ClickMenuItem(window, "Enregistrer");  // ticked: the exchange takes 1
            QTest::mouseClick(SouthBox(dlg), Qt::LeftButton);  // untick, not exchanged
            ClickMenuItem(window, "Ouvrir");
            boxAfterLoad = SouthBox(dlg)->isChecked();
            window->reject();
        })
        .Then([&](QDialog* files) { ChooseFile(files, Path("nord.qnl")); })
        .Then([&](QDialog* files) { ChooseFile(files, Path("sud.qnl")); })
        .Then([&](QDialog* files) { ChooseFile(files, Path("sud.qnl")); });
    dlg.DoModal();
    EXPECT_EQ(ReadBytes(Path("sud.qnl")), WorkedExampleBytes());
    EXPECT_EQ(ReadBytes(Path("nord.qnl")), WorkedExampleBytes());
    EXPECT_TRUE(boxAfterLoad);
}

TEST_F(ReticleFiles, CancellingAFileDialogChangesNothing)
{
    WriteBytes(Path("existant.qnl"), WorkedExampleBytes());
    CPolarScopeDlg dlg;
    QStringList typed, afterOpen, afterSave;
    QString captionAfterLoad, captionAfterOpen, captionAfterSave;
    ModalScript script;
    script
        .Then([&](QDialog* window) {
            ClickMenuItem(window, "Ouvrir");
            captionAfterLoad = window->windowTitle();
            TypeFields(dlg, {"2011", "222", "22", "33"});
            typed = FieldTexts(dlg);
            ClickMenuItem(window, "Ouvrir");
            afterOpen = FieldTexts(dlg);
            captionAfterOpen = window->windowTitle();
            ClickMenuItem(window, "Enregistrer");
            afterSave = FieldTexts(dlg);
            captionAfterSave = window->windowTitle();
            window->reject();
        })
        .Then([&](QDialog* files) { ChooseFile(files, Path("existant.qnl")); })
        .Then(CancelDialog)
        .Then(CancelDialog);
    dlg.DoModal();
    EXPECT_EQ(captionAfterLoad, kCaption + " - existant.qnl");
    EXPECT_EQ(afterOpen, typed);
    EXPECT_EQ(afterSave, typed);
    EXPECT_EQ(captionAfterOpen, captionAfterLoad);
    EXPECT_EQ(captionAfterSave, captionAfterLoad);
    EXPECT_EQ(Entries(m_dir.path()), QStringList{"existant.qnl"});
    EXPECT_EQ(ReadBytes(Path("existant.qnl")), WorkedExampleBytes());
}

// Replacing a file asks first; saying no writes nothing.
TEST_F(ReticleFiles, ReplacingAFileAsksFirst)
{
    const QByteArray old = QByteArray(32, '\x55');
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replace" : "keep");
        WriteBytes(Path("ancien.qnl"), old);
        CPolarScopeDlg dlg;
        QString question;
        ModalScript script;
        script
            .Then([&](QDialog* window) {
                TypeInto(Field(dlg, IDC_YEAR), "2002");
                ClickMenuItem(window, "Enregistrer");
                window->reject();
            })
            .Then([&](QDialog* files) { ChooseFile(files, Path("ancien.qnl")); })
            .Then([&](QDialog* prompt) {
                auto* box = qobject_cast<QMessageBox*>(prompt);
                ASSERT_NE(box, nullptr);
                question = box->text();
                box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
                if (!replace)
                    CancelDialog(qobject_cast<QDialog*>(QApplication::activeModalWidget()));
            });
        dlg.DoModal();
        EXPECT_TRUE(question.contains("ancien.qnl")) << question.toStdString();
        EXPECT_EQ(ReadBytes(Path("ancien.qnl")), replace ? WorkedExampleBytes() : old);
    }
}

// "Tout effacer" shows zeros, gives back the template's caption, keeps the box; saved, the
// zeros are 32 zero bytes; and OK on them says the data are missing.
TEST_F(ReticleFiles, ClearAllThenSaveWritesZeros)
{
    WriteBytes(Path("charge.qnl"), WorkedExampleBytes());
    CPolarScopeDlg dlg;
    QStringList cleared;
    QString captionCleared;
    bool boxCleared = false;
    bool stayedOpen = false;
    ModalScript script;
    script
        .Then([&](QDialog* window) {
            ClickMenuItem(window, "Ouvrir");
            QTest::mouseClick(SouthBox(dlg), Qt::LeftButton);
            ClickMenuItem(window, "Enregistrer");  // the box is exchanged: 1
            ClickMenuItem(window, "Tout effacer");
            cleared = FieldTexts(dlg);
            captionCleared = window->windowTitle();
            boxCleared = SouthBox(dlg)->isChecked();
            ClickMenuItem(window, "Enregistrer");
            QTest::mouseClick(dlg.GetDlgItem(IDOK), Qt::LeftButton);
            stayedOpen = window->isVisible();
            window->reject();
        })
        .Then([&](QDialog* files) { ChooseFile(files, Path("charge.qnl")); })
        .Then([&](QDialog* files) { ChooseFile(files, Path("avant.qnl")); })
        .Then([&](QDialog* files) { ChooseFile(files, Path("zero.qnl")); });
    dlg.DoModal();
    EXPECT_EQ(cleared, (QStringList{"0", "0", "0", "0"}));
    EXPECT_EQ(captionCleared, kCaption);
    EXPECT_TRUE(boxCleared) << "the hemisphere is not cleared";
    EXPECT_EQ(ReadBytes(Path("zero.qnl")), QByteArray(32, '\0'));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(m_boxes.Texts(), QStringList{QString::fromUtf8(ReticleMessages::kMissingData)});
}

// A refused field stops "Enregistrer" before the save dialog: no file can hold numbers that
// differ from what the fields show.
TEST_F(ReticleFiles, ARefusedFieldStopsTheSave)
{
    CPolarScopeDlg dlg;
    ModalScript script;
    script.Then([&](QDialog* window) {
        TypeInto(Field(dlg, IDC_OUTER_DIAMETER), "25");
        TypeInto(Field(dlg, IDC_FOCAL_LENGTH), "cent");
        ClickMenuItem(window, "Enregistrer");
        EXPECT_EQ(QApplication::focusWidget(), dlg.GetDlgItem(IDC_FOCAL_LENGTH));
        window->reject();
    });
    dlg.DoModal();
    EXPECT_TRUE(script.unexpected.isEmpty()) << "a save dialog was shown: " << script.unexpected.join(", ").toStdString();
    EXPECT_EQ(m_boxes.Texts(), QStringList{"Tapez un nombre."});
    EXPECT_TRUE(Entries(m_dir.path()).isEmpty());
}

// A save that fails keeps the file that was there and the caption, and says which file and
// why: a protected folder, and a name that leads to a device (a link to /dev/full's kind).
TEST_F(ReticleFiles, AFailedSaveKeepsTheOldFileAndTheCaption)
{
    const QByteArray old = QByteArray(32, '\x33');
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("protege"));
    WriteBytes(Path("protege/ancien.qnl"), old);
    ASSERT_EQ(::chmod(QFile::encodeName(Path("protege/ancien.qnl")).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(Path("protege")).constData(), 0555), 0);
    const QString device = MakeFullDevice(Path("plein")) ? Path("plein") : QStringLiteral("/dev/full");
    ASSERT_TRUE(QFile::link(device, Path("lien.qnl")));

    struct Case {
        QString name;
        const char* reason;
        bool asOrdinaryUser;
    };
    const Case cases[] = {
        {Path("protege/ancien.qnl"), "le dossier est protégé en écriture", true},
        {Path("lien.qnl"), "ce n'est pas un fichier ordinaire", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        m_boxes.boxes.clear();
        CPolarScopeDlg dlg;
        QString captionBefore, captionAfter;
        ModalScript script;
        script
            .Then([&](QDialog* window) {
                ClickMenuItem(window, "Tout effacer");
                TypeFields(dlg, {"2002", "150", "15", "20"});
                captionBefore = window->windowTitle();
                ClickMenuItem(window, "Enregistrer");
                captionAfter = window->windowTitle();
                window->reject();
            })
            .Then([&](QDialog* files) { ChooseFile(files, c.name); })
            .Then([&](QDialog* prompt) {
                auto* box = qobject_cast<QMessageBox*>(prompt);
                ASSERT_NE(box, nullptr);
                box->button(QMessageBox::Yes)->click();
            });
        {
            const OrdinaryUser user(c.asOrdinaryUser);
            if (user.Failed())
                GTEST_SKIP() << "cannot take an ordinary user's permissions";
            dlg.DoModal();
        }
        EXPECT_EQ(captionAfter, captionBefore);
        ASSERT_EQ(m_boxes.boxes.size(), 1u) << m_boxes.Texts().join(" | ").toStdString();
        EXPECT_TRUE(m_boxes.boxes[0].text.contains(c.name)) << m_boxes.boxes[0].text.toStdString();
        EXPECT_TRUE(m_boxes.boxes[0].text.contains(QString::fromUtf8(c.reason))) << m_boxes.boxes[0].text.toStdString();
        EXPECT_EQ(m_boxes.boxes[0].icon, MessageIcon::Error);
    }
    EXPECT_EQ(ReadBytes(Path("protege/ancien.qnl")), old);
    EXPECT_EQ(Entries(Path("protege")), QStringList{"ancien.qnl"});
    EXPECT_TRUE(IsCharacterDevice(device));
    EXPECT_TRUE(QFileInfo(Path("lien.qnl")).isSymLink());
}

// Keys only, as on a machine without a mouse: Alt, Right to the command, Return. Once the
// command (and the file dialog it opened) is over, the keys reach the field that had the focus
// before, or the one the command sent it to: what is typed lands there and Escape closes the
// parameters dialog.
TEST_F(ReticleFiles, MenuCommandsChosenWithKeysGiveTheFocusBack)
{
    WriteBytes(Path("existant.qnl"), WorkedExampleBytes());
    // A key goes where the keyboard focus is; with no focus widget, to the active window.
    auto typeAtFocus = [](Qt::Key key) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : QApplication::activeWindow(), key);
    };
    const struct {
        const char* what;
        int rights;  // Right presses from the first item
        std::function<void(QDialog*)> fileDialog;  // null: the command opens none
        QString yearText;  // typed in the year field first; empty: left as it is
        int focusId;  // where the keys go afterwards
        QString textAfterTyping;  // of that field, once a 9 is typed
    } cases[] = {
        {"Ouvrir, cancelled", 0, CancelDialog, {}, IDC_FOCAL_LENGTH, "1509"},
        {"Ouvrir, a file chosen", 0, [this](QDialog* files) { ChooseFile(files, Path("existant.qnl")); }, {},
         IDC_FOCAL_LENGTH, "1509"},
        {"Enregistrer, cancelled", 1, CancelDialog, {}, IDC_FOCAL_LENGTH, "1509"},
        {"Enregistrer, a name confirmed", 1, [this](QDialog* files) { ChooseFile(files, Path("nouveau.qnl")); }, {},
         IDC_FOCAL_LENGTH, "1509"},
        {"Tout effacer", 2, nullptr, {}, IDC_FOCAL_LENGTH, "09"},
        // "Tapez un nombre." sends the focus to the refused field, its text selected.
        {"Enregistrer, a refused field", 1, nullptr, "x", IDC_YEAR, "9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_boxes.boxes.clear();
        CPolarScopeDlg dlg;
        QString textAfter;
        bool closedByEscape = false;
        ModalScript script;
        script.Then([&](QDialog* window) {
            if (!c.yearText.isEmpty())
                TypeInto(Field(dlg, IDC_YEAR), c.yearText);
            QLineEdit* focal = Field(dlg, IDC_FOCAL_LENGTH);
            focal->setFocus();
            focal->end(false);
            typeAtFocus(Qt::Key_Alt);
            for (int i = 0; i < c.rights; ++i)
                typeAtFocus(Qt::Key_Right);
            typeAtFocus(Qt::Key_Return);
            // A window manager gives the activation back once the file dialog is gone; the
            // offscreen platform leaves that to us.
            window->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
            EXPECT_EQ(QApplication::focusWidget(), Field(dlg, c.focusId));
            typeAtFocus(Qt::Key_9);
            textAfter = Field(dlg, c.focusId)->text();
            typeAtFocus(Qt::Key_Escape);
            closedByEscape = !window->isVisible();
            if (!closedByEscape)
                window->reject();
        });
        if (c.fileDialog)
            script.Then(c.fileDialog);
        dlg.DoModal();
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(textAfter, c.textAfterTyping);
        EXPECT_TRUE(closedByEscape);
    }
}

TEST(ReticleFileCaption, NameAfterTheLastSlash)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/home/astro/Dossier/essai.qnl", "essai.qnl"},
        {"essai.qnl", "essai.qnl"},
        {"Dossier/sous dossier/été 2002.qnl", "été 2002.qnl"},
        {"/racine.qnl", "racine.qnl"},
        {"nom\\avec\\barres.qnl", "nom\\avec\\barres.qnl"},  // a backslash is part of a name here
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(CaptionWithFileName(QString::fromUtf8(path)), kCaption + " - " + QString::fromUtf8(name)) << path;
}

}  // namespace
