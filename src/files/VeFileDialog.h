#ifndef VEFILEDIALOG_H
#define VEFILEDIALOG_H

#include "core/VeUnits.h"

#include <QFileDialog>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QTimer>
#include <QUrl>

#include <functional>

class QBoxLayout;
class QGridLayout;
class QShowEvent;
class QToolButton;
class VeFileIconProvider;
class VeFilePreview;

// The program's file dialog: the toolkit's widget-based dialog with a sidebar of chosen places,
// the program's icons and, for file choices, a preview pane that follows the current entry once
// it has stayed for a moment. Every file and folder choice goes through the static choosers,
// which use the platform's own dialog instead when the user asked for it.
class VeFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    // Sidebar places, one bit each, shown in this order.
    enum Place : int {
        PlaceComputer = 0x01,
        PlaceHome = 0x02,
        PlaceDocuments = 0x04,
        PlaceDesktop = 0x08,
        PlacePictures = 0x10,
        PlaceLibrary = 0x20,
        PlaceTemplates = 0x40,
        PlaceDemos = 0x80
    };
    // What the dialogs' folder choices offer: computer, home, documents and desktop.
    static constexpr int FOLDER_PLACES = 0x0F;
    // The pane's width and the room the dialog gains or loses with it.
    static constexpr int PREVIEW_EXTRA_WIDTH = Ve::FILE_PREVIEW_SIZE + 14;

    // Answers a chooser in place of the user. The responder gets the fully built dialog (the
    // program's own one, or with the platform's dialog chosen a plain QFileDialog set up as
    // the toolkit's static function sets up its own) and finishes it as the user would:
    // accept() after choosing, or reject(). A dialog left unfinished counts as cancelled.
    // A null responder (the default) runs the dialog modally.
    using Responder = std::function<void(QFileDialog &dialog)>;
    static void setResponder(const Responder &responder);
    static Responder responder();

    static QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                   const QString &filter, QString *selectedFilter = nullptr,
                                   Options options = Options(), int places = 0);
    static QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                   const QString &filter, QString *selectedFilter = nullptr,
                                   Options options = Options(), int places = 0);
    static QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir, int places);

    VeFileDialog(QWidget *parent, int places, bool preview);
    ~VeFileDialog() override;

    QString selectedFile() const;

    // The sidebar places of a mask, in bit order; the captions ride in their user-info parts.
    static QList<QUrl> placeUrls(int places);
    // The icon of the program's drawing files at 16, 20, 24 and 32 pixels.
    static QIcon drawingFileIcon();

    // Where the preview button and pane go in the toolkit's widget dialog: its grid, the row of
    // navigation buttons and the detail-view button at the end of that row. All null when the
    // dialog's layout is not of the form this program knows.
    struct LayoutSlots {
        QGridLayout *grid = nullptr;
        QBoxLayout *buttonRow = nullptr;
        QWidget *detailButton = nullptr;
    };
    static LayoutSlots layoutSlots(QWidget *dialog);

    VeFilePreview *previewPane() const { return m_Preview; }
    QToolButton *previewButton() const { return m_PreviewButton; }
    QTimer *previewTimer() { return &m_PreviewTimer; }

    static QPoint lastPos() { return sm_LastPos; }
    static QSize lastSize() { return sm_LastSize; }

public slots:
    void updatePreview(const QString &path);
    void updatePreview();
    void showPreview();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void insertPreview();
    // Gives the sidebar at least the width its places' names need, at most a third of the
    // dialog.
    void widenSidebar();
    // Gives the detail list's columns after the names the width their titles and entries
    // need; a column the user made wider stays so.
    void widenColumns();
    static QString chooseFile(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                              QString *selectedFilter, Options options, int places, AcceptMode acceptMode);
    static int run(QFileDialog &dialog);
    static QString runPlatformDialog(QWidget *parent, const QString &caption, const QString &dir,
                                     const QString &filter, QString *selectedFilter, Options options,
                                     AcceptMode acceptMode);

    VeFileIconProvider *m_IconProvider = nullptr;
    VeFilePreview *m_Preview = nullptr;
    QToolButton *m_PreviewButton = nullptr;
    QTimer m_PreviewTimer;
    QString m_PendingPath;

    static QPoint sm_LastPos;
    static QSize sm_LastSize;
};

#endif
