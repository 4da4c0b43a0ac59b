#ifndef VEZOOMPROPS_H
#define VEZOOMPROPS_H

// A view state stored for a page, also an entry of the page's zoom history.
class VeZoomProps
{
public:
    static constexpr int SCROLL_CENTERED = -1000000;

    double dpi = 0.0; // 0: no zoom stored
    int horizScrollPos = SCROLL_CENTERED;
    int vertScrollPos = SCROLL_CENTERED;
};

#endif
