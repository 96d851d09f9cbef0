#include "forms/common/months.h"

const char *const kMonthNames[12] = {"styczeń",  "luty",        "marzec",   "kwiecień",
                                     "maj",      "czerwiec",    "lipiec",   "sierpień",
                                     "wrzesień", "październik", "listopad", "grudzień"};
