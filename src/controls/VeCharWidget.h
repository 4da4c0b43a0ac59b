#ifndef VECHARWIDGET_H
#define VECHARWIDGET_H

#include "core/VeFont.h"

#include <QVector>
#include <QWidget>

// Grid of the characters of a font, 16 to a row: every code point of the Basic Multilingual
// Plane from U+0020 on that the font can show, by default only those of the European scripts.
// A click asks to insert the character, a double click also closes the map.
class VeCharWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int DEF_CELL_SIZE = 24;
    static constexpr int DEF_COLUMN_COUNT = 16;
    static constexpr int DEF_ROW_COUNT = 16;

    explicit VeCharWidget(QWidget *parent);

    QFont createFont();
    QSize sizeHint() const override;
    QPoint charPos(QChar character) const;
    bool setSelChar(QChar character);
    QChar selChar() const;
    int indexFromPos(const QPoint &pos) const;

    int charCount() const { return m_Chars.size(); }
    int charAt(int index) const { return m_Chars.value(index, -1); }
    int cellSize() const { return m_CellSize; }
    // The tool tip of a listed character: rich text with the character and the family escaped.
    QString toolTipText(QChar character) const;

public slots:
    bool setFont(const VeFont &font);
    bool setNoFontMerging(bool on);
    bool setOnlyEuropean(bool on);

signals:
    void accepted();
    void insertChar(QChar character);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool rebuild(const VeFont &font);
    int listedIndex(const QPoint &pos) const;

    VeFont m_Font;
    QVector<int> m_Chars;
    int m_SelChar = -1;
    int m_CellSize = DEF_CELL_SIZE;
    bool m_NoFontMerging = false;
    bool m_OnlyEuropean = true;
};

#endif
