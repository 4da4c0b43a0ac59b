#ifndef VEFONTCOMBOBOX_H
#define VEFONTCOMBOBOX_H

#include "controls/VeComboBox.h"
#include "controls/VeFontComboBoxItem.h"

#include <QList>

class VeKeyboardCommitWatcher;

// Editable picker of a font family: the program's own fonts ("PT Sans", "PT Serif" ...)
// under one heading, every other family under another, each row showing its name written in
// the family. The lists and the samples are made once per process and shared by all boxes;
// samples are rendered in small batches when the list first shows them.
class VeFontComboBox : public VeComboBox
{
    Q_OBJECT

public:
    explicit VeFontComboBox(QWidget *parent);

    static void initList();
    static void initFamilies();
    void initSize();
    QSize sizeHint() const override;

    void setCurrentFamily(const QString &family);
    QString currentFamily() const;
    // Renders the missing samples of count rows from first.
    void drawList(int first, int count);
    bool isKeyboardCommit() const;

    static int maxEditWidth() { return sm_MaxEditWidth; }
    static int maxListWidth() { return sm_MaxListWidth; }
    static int maxListHeight() { return sm_MaxListHeight; }
    static const QList<VeFontComboBoxItem> &tarvoItems() { return sm_TarvoItems; }
    static const QList<VeFontComboBoxItem> &systemItems() { return sm_SystemItems; }

signals:
    void currentFamilyChanged(const QString &family);

private slots:
    void emitCurrentFamilyChanged(int index);

private:
    void appendFamily(VeFontComboBoxItem &item);
    static void renderSample(VeFontComboBoxItem &item);

    int m_DefaultRow = -1;
    VeKeyboardCommitWatcher *m_CommitWatcher = nullptr;

    static int sm_MaxEditWidth;
    static const int sm_MaxListWidth;
    static const int sm_MaxListHeight;
    static QList<VeFontComboBoxItem> sm_TarvoItems;
    static QList<VeFontComboBoxItem> sm_SystemItems;
};

#endif
