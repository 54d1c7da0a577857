#pragma once
#include "models/cast_model.h"
#include "views/content_detail/detail_models.h"
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace nv {

class AppContext;

// A cast member's movies from TMDB. The selected movie is shown large; "Find
// Movie" looks for it in the catalogue through the search screen, which
// applies the parental lock to whatever is opened from there.
//
// Keys: Escape closes; Up, Down and Tab select the current index (0 when
// none); Left and Right walk the row without wrapping; Enter finds the
// selected movie. While the search screen opened from here is shown, every key
// is ignored. UI thread only.
class CastMoviesController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("views/app/app_context.h")
    Q_PROPERTY(nv::AppContext* context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(QVariant cast READ castArgument WRITE setCast NOTIFY castChanged)
    Q_PROPERTY(QString name READ name NOTIFY castChanged)
    Q_PROPERTY(nv::CastMovieListModel* movies READ movies CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedTitle READ selectedTitle NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedIcon READ selectedIcon NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedOverview READ selectedOverview NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedReleaseDate READ selectedReleaseDate NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedRating READ selectedRating NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedTrailer READ selectedTrailer NOTIFY selectedChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool covered READ covered WRITE setCovered NOTIFY coveredChanged)

public:
    explicit CastMoviesController(QObject* parent = nullptr);
    ~CastMoviesController() override;

    AppContext* context() const;
    void setContext(AppContext* context);
    QVariant castArgument() const { return m_argument; }
    void setCast(const QVariant& cast);
    QString name() const;
    CastMovieListModel* movies() { return &m_movies; }
    int selectedIndex() const { return m_selected; }
    QString selectedTitle() const { return selectedText(CastMovieListModel::TitleRole); }
    QString selectedIcon() const { return selectedText(CastMovieListModel::IconRole); }
    QString selectedOverview() const { return selectedText(CastMovieListModel::OverviewRole); }
    QString selectedReleaseDate() const { return selectedText(CastMovieListModel::ReleaseDateRole); }
    QString selectedRating() const { return selectedText(CastMovieListModel::RatingRole); }
    QString selectedTrailer() const { return selectedText(CastMovieListModel::TrailerRole); }
    bool loading() const { return m_loading; }
    bool covered() const { return m_covered; }
    void setCovered(bool on);

    Q_INVOKABLE bool handleKey(int key);
    Q_INVOKABLE void select(int index);
    // The selected movie in the catalogue's search screen.
    Q_INVOKABLE void find();
    Q_INVOKABLE bool openTrailer();
    Q_INVOKABLE void close();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void contextChanged();
    void castChanged();
    void selectedChanged();
    void loadingChanged();
    void coveredChanged();

private:
    QString selectedText(int role) const;
    void startWhenReady();
    QCoro::Task<> load(int generation);
    bool acceptsInput() const { return m_navigationFree && !m_covered; }

    QPointer<AppContext> m_context;
    QVariant m_argument;
    CastPtr m_cast;
    CastMovieListModel m_movies;
    int m_selected = -1;
    int m_generation = 0;
    bool m_loading = true;
    bool m_covered = false;
    bool m_navigationFree = true;
    bool m_complete = false;
    bool m_started = false;
};

}  // namespace nv
