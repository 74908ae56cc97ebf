#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The input palette's map "Layout.txt": line 1 is the scale, every further
// line one button: page (1 to 6), x and y offsets at scale 1 from the first
// button place, and the token names the button enters, separated by tabs.
// Reading it decides every number the palette needs; building the buttons is
// the palette's.
class PaletteMap
{
public:
    static constexpr int LayoutWidth = 297;
    static constexpr int LayoutHeight = 276;
    static constexpr int FirstLeft = 10;
    static constexpr int FirstTop = 30;
    static constexpr int ButtonSize = 20;
    static constexpr int TextSize = 16;
    static constexpr int PageCount = 6;

    struct Button
    {
        int page = 0; // 1 to 6
        int left = 0; // in the window, scaled offset added to the first place
        int top = 0;
        int width = ButtonSize;
        int height = ButtonSize;
        int textSize = TextSize;
        QString tokens; // as written, the button's help tag
        bool operator==(const Button &other) const = default;
    };

    // The lines of the file; no lines is an empty file.
    static PaletteMap fromLines(const QStringList &lines);

    // 0 for an empty file, else the scale in force (1.0 when line 1 is out
    // of range or no number).
    double size() const { return m_size; }
    // The window's size after reading: scaled only when line 1 was in range.
    int windowWidth() const { return m_windowWidth; }
    int windowHeight() const { return m_windowHeight; }
    const QList<Button> &buttons() const { return m_buttons; }

    // The caption of a button: the HamNoSys characters of its token names,
    // names missing from the symbol table left out.
    static QString Caption(const QString &tokens);
    // A decimal number, or 0 for a text that is none.
    static double Number(const QString &text);

private:
    double m_size = 0;
    int m_windowWidth = LayoutWidth;
    int m_windowHeight = LayoutHeight;
    QList<Button> m_buttons;
};
