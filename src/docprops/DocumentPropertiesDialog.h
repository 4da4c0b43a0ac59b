#ifndef DOCUMENTPROPERTIESDIALOG_H
#define DOCUMENTPROPERTIESDIALOG_H

#include "docprops/DocumentProperties.h"
#include "ui_DocumentPropertiesDialog.h"

#include <QDialog>
#include <QMap>

// File information, statistics and the editable metadata of a drawing. Works on a copy of the
// record and hands the edited one back through properties(); never touches the document.
class DocumentPropertiesDialog : public QDialog, public Ui_DocumentPropertiesDialog
{
    Q_OBJECT

public:
    static constexpr int COMMENT_MAX = 4000;
    static constexpr int PROPERTIES_MAX = 100;

    explicit DocumentPropertiesDialog(const DocumentProperties &properties, QWidget *parent = nullptr);

    // The edited record; the display-only fields keep an empty record's values.
    DocumentProperties properties() const;

public slots:
    void done(int r) override;
    void addRow();
    void insertRow();
    void deleteRow();
    void moveRowUp();
    void moveRowDown();
    void defineProperties();
    void limitCommentTextLength();
    void showTagExample();

private:
    void showFileInformation(const DocumentProperties &properties);
    static void showOptional(QLabel *label, QLabel *info, const QString &text);
    bool refuseNewRow();
    void fillFields(const DocumentProperties &properties);
    VeTagScheme tagScheme() const;

    QMap<QString, CustomProperty::Type> m_NameTypes;
    QMap<QString, CustomProperty::Type> m_DefaultNameTypes;

    // Tab and size of the last closed dialog, for the next one in this run.
    static int sm_LastTabIndex;
    static int sm_LastWidth;
    static int sm_LastHeight;
};

#endif
