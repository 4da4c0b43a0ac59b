#ifndef VEPAGEPROPERTIESDIALOG_H
#define VEPAGEPROPERTIESDIALOG_H

#include "core/VeTypes.h"
#include "core/VeUnits.h"
#include "dialogs/VeDialog.h"

#include <QPagedPaintDevice>
#include <QSizeF>

#include <memory>

class QComboBox;
class QDoubleSpinBox;
class QDoubleValidator;
class QGroupBox;
class QLineEdit;
class QLabel;
class Ui_VePagePropertiesDialog;
class VeColorComboBox;
class VeFontComboBox;
class VeFontSizeComboBox;
class VeHeaderFooterProps;
class VePage;

// Edits one page (name, description, paper, frame) together with the header and footer
// that every page of its document draws. Nothing changes before accept() has passed the
// name check; the opener takes the page command before the dialog is built and pushes it
// when something changed.
class VePagePropertiesDialog : public VeDialog
{
    Q_OBJECT

public:
    VePagePropertiesDialog(QWidget *parent, VePage *page, Ve::PageArea area);
    ~VePagePropertiesDialog() override;

    void setPage(VePage *page);
    void setUnit(Ve::Unit unit);

    QString paperDimName(QPagedPaintDevice::PageSize size) const;
    void addPaperDimName(QPagedPaintDevice::PageSize size);
    // The display value of one millimetre and the decimals of the paper size.
    double scaleFactor() const;
    int scaleDec() const;
    void setDimension(const QSizeF &sizeMm);
    // Read from the size edits, each side limited to the paper size range.
    QSizeF dimension() const;
    void setCanChangeSize(bool on) { m_CanChangeSize = on; }

    // The tab shown when a page dialog was last closed, -1 before the first.
    static int sm_LastTabIndex;

public slots:
    void updateGeneralTab();
    void updateFrameTab();
    void updateOrientation();
    void done(int result) override;
    void accept() override;

private:
    // The widgets of the header tab or of the footer tab, which are built alike.
    struct HeaderFooterTab {
        QComboBox *fields[5]; // entire left, left, centre, right, entire right
        QLineEdit *texts[5];  // the slots' own texts, for the kind Text
        VeFontComboBox *font;
        VeFontSizeComboBox *size;
        VeColorComboBox *color;
        QGroupBox *constraint;
        QLabel *info;
    };

    HeaderFooterTab headerTab() const;
    HeaderFooterTab footerTab() const;
    void updateOrientationIcon();
    // The page's crossings: the style's rows are made once, the size is shown in millimetres.
    void setupCrossings();
    void loadCrossings();
    void writeCrossings();
    QList<QDoubleSpinBox *> frameLengthEdits() const;

    void setupFieldCombo(QComboBox *box);
    void setupHeaderFooterTab(const HeaderFooterTab &tab);
    void loadHeaderFooterTab(const HeaderFooterTab &tab, const VeHeaderFooterProps &props, bool notice);
    void writeHeaderFooterTab(const HeaderFooterTab &tab, VeHeaderFooterProps &props) const;

    void setupFrameTab();
    void setFrameUnit();
    void loadFrameTab();
    void writeFrameTab();

    std::unique_ptr<Ui_VePagePropertiesDialog> m_Ui;
    VePage *m_Page = nullptr;
    Ve::Unit m_Unit = static_cast<Ve::Unit>(255); // no unit yet
    bool m_CanChangeSize = true;
    QDoubleValidator *m_Validator = nullptr;
};

#endif
