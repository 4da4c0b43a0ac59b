#ifndef VECOMBOBOX_H
#define VECOMBOBOX_H

#include <QComboBox>
#include <QPixmap>
#include <QSize>
#include <QString>

class VeBrush;
class VeComboBoxStyle;

// Height in pixels of every picker that uses its own size hint; icon heights derive from it.
inline constexpr int COMBO_HEIGHT = 26;

// Base of every value picker: a drop-down list whose rows carry their value in Qt::UserRole.
// It paints its closed face itself (sample picture and/or text of the current row) and shows
// an undefined state at index -1, used while a selection mixes values. Its size comes from a
// sizing text, never from the rows. Values set from the program emit nothing; only the
// toolkit's activated() of a user's choice reaches the picker kinds' own signals.
class VeComboBox : public QComboBox
{
    Q_OBJECT

public:
    VeComboBox(QWidget *parent, const QSize &iconSize, const QString &text, bool iconOnly, bool arrow);

    bool iconOnly() const { return m_IconOnly; }
    bool hasArrow() const { return m_Arrow; }
    QString sizingText() const { return m_Text; }

    virtual bool isTextBold(int index) const;
    virtual bool isTextItalic(int index) const;
    virtual QString undefText() const;
    virtual QPixmap undefPixmap() const;

    QSize sizeHint() const override;

    // Helpers that serve plain QComboBoxes as well.
    static int setData(QComboBox *box, int value);
    static int setNearestData(QComboBox *box, int value);
    static int dataAt(const QComboBox *box, int index, int defaultValue);
    static int data(const QComboBox *box, int defaultValue);
    static void setListWidth(QComboBox *box, bool margin, int iconWidth, const QString &text, bool minimumWidth);
    static QSize sizeHint(const QComboBox *box, int iconWidth, const QString &text, bool arrow);

    static VeComboBoxStyle *comboBoxStyle() { return sm_ComboBoxStyle; }

protected:
    void paintEvent(QPaintEvent *event) override;

    // Inserts a row whose picture is the named icon centred on a transparent pixmap of the
    // box's icon size.
    void insertIconItem(int index, const QString &iconName, const QString &text, int value);
    // A sample of a fill: the rectangle filled with the brush on a transparent pixmap; the
    // icon shows the same picture when its row is selected.
    static QIcon brushSampleIcon(const QSize &size, const QRect &fill, const VeBrush &brush, bool antialiasingOff);

    // The edit area of the face; a box without arrow also takes the arrow button's place.
    QRect editRect(const QStyleOptionComboBox &option) const;
    // The face's own small arrow head at the right end of the edit area.
    void drawArrowHead(QPainter &painter, const QRect &edit) const;

private:
    friend void cleanup_ComboBox();

    QString m_Text;
    bool m_IconOnly;
    bool m_Arrow;

    static VeComboBoxStyle *sm_ComboBoxStyle;
};

// Deletes the style that all pickers share; a box made afterwards creates a new one.
void cleanup_ComboBox();

#endif
