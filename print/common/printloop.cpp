#include "print/common/printloop.h"

std::vector<int> PrintLoopOrder(const std::vector<int> &pages, int copies, bool collate) {
    std::vector<int> order;
    if (collate && copies > 1) {
        for (int c = 0; c < copies; ++c)
            order.insert(order.end(), pages.begin(), pages.end());
    } else {
        for (int page : pages)
            order.insert(order.end(), copies > 0 ? copies : 0, page);
    }
    return order;
}
