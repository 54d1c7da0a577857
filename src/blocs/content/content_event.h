#pragma once
#include "models/program_model.h"
#include "shared/utils/enums.h"
#include <QString>

namespace nv {

// The events ContentBloc handles; each public method of the bloc sends one.

struct LoadContents {
    QString m3uUrl;  // "" for a provider account
};
struct SearchContentTitle {
    QString title;
};
struct ClearContentSearch {
    bool resetSelection = false;
};
struct LikedContent {
    ContentsType contentType = ContentsType::none;
    QString id;
    bool liked = false;  // the new value
};
struct WatchedContent {
    ContentsType contentType = ContentsType::none;
    QString id;
};
struct AddToContinueMovies {
    QString id;
    double progress = 0.0;  // fraction 0..1
};
struct RemoveFromContinueMovies {
    QString id;
};
struct ClearLocalContent {
    ContentsType contentType = ContentsType::none;
};
struct SelectChannel {
    bool isCategory = false;
    int index = -1;
};
struct UpdatePrograms {
    ProgramList programs;
};
struct SelectProgram {
    int index = -1;
};
struct ClearContents {};

}  // namespace nv
