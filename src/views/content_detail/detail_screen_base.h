#pragma once
#include "models/content_model.h"
#include "shared/utils/enums.h"
#include "views/content_detail/detail_values.h"
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace nv {

class AppContext;
struct ContentState;

// What the movie and the series detail screens share: the record they show
// (resolved from whatever the opener pushed), the provider's detail values,
// the favourite and the trailer, the loading flag, and whether a page lies
// over the screen (it then ignores keys and does not open another page).
//
// A late answer never lands on a screen that closed or now shows another
// item: every load carries a generation and checks that the controller still
// lives after each wait. UI thread only.
class DetailScreenBase : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the detail screens' controllers")
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("views/app/app_context.h")
    Q_PROPERTY(nv::AppContext* context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(QVariant content READ contentArgument WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(bool covered READ covered WRITE setCovered NOTIFY coveredChanged)
    Q_PROPERTY(bool navigationFree READ navigationFree NOTIFY navigationFreeChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool liked READ liked NOTIFY likedChanged)
    Q_PROPERTY(QString contentId READ contentId NOTIFY contentChanged)
    Q_PROPERTY(QString title READ title NOTIFY contentChanged)
    Q_PROPERTY(QString poster READ poster NOTIFY contentChanged)
    Q_PROPERTY(QString background READ background NOTIFY detailsChanged)
    Q_PROPERTY(QString trailer READ trailer NOTIFY detailsChanged)
    Q_PROPERTY(QString plot READ plot NOTIFY detailsChanged)
    Q_PROPERTY(QString year READ year NOTIFY detailsChanged)
    Q_PROPERTY(QString duration READ duration NOTIFY detailsChanged)
    Q_PROPERTY(int languageCount READ languageCount NOTIFY detailsChanged)
    Q_PROPERTY(QString codec READ codec NOTIFY detailsChanged)
    Q_PROPERTY(QString rating READ rating NOTIFY detailsChanged)
    Q_PROPERTY(QString genre READ genre NOTIFY detailsChanged)

public:
    explicit DetailScreenBase(ContentsType type, QObject* parent = nullptr);
    ~DetailScreenBase() override;

    AppContext* context() const;
    void setContext(AppContext* context);
    QVariant contentArgument() const { return m_argument; }
    // A ContentPtr, or anything that names the item's id (a text, a map or an
    // object with "id"), looked up in the catalogue.
    void setContent(const QVariant& content);
    const ContentPtr& record() const { return m_content; }

    bool covered() const { return m_covered; }
    void setCovered(bool on);
    bool navigationFree() const { return m_navigationFree; }
    bool loading() const { return m_loading; }
    bool liked() const { return m_liked; }
    QString contentId() const;
    QString title() const;
    QString poster() const;
    QString background() const;
    QString trailer() const;
    QString plot() const { return m_values.plot; }
    QString year() const { return m_values.year; }
    QString duration() const { return m_values.duration; }
    int languageCount() const { return m_values.languageCount; }
    QString codec() const { return m_values.codec; }
    QString rating() const { return m_values.rating; }
    QString genre() const { return m_values.genre; }
    const DetailValues& values() const { return m_values; }

    // Keys and pages are taken only while nothing lies over the screen.
    bool acceptsInput() const { return m_navigationFree && !m_covered; }

    Q_INVOKABLE void toggleFavourite();
    // The trailer's watch page in the system browser; a failure is ignored.
    Q_INVOKABLE bool openTrailer();
    Q_INVOKABLE void close();

    void classBegin() override {}
    void componentComplete() override;

    // The record named by `content` in the catalogue state (null when none).
    static ContentPtr resolve(const QVariant& content, const ContentState& state, ContentsType type);

signals:
    void contextChanged();
    void contentChanged();
    void coveredChanged();
    void navigationFreeChanged();
    void loadingChanged();
    void likedChanged();
    void detailsChanged();
    // A page is being opened over this screen (before the navigator shows it).
    void pageRequested(int page, const QVariantMap& arguments);

protected:
    // Loads what the screen shows; runs once the context and the record are set.
    virtual void load() {}
    // Pushes a page over this screen; the screen takes no input until it closes.
    void pushOver(int page, const QVariantMap& arguments);
    void setLoading(bool on);
    void setValues(const DetailValues& values);
    void showToast(const char* textId) const;

    ContentsType m_type;
    QPointer<AppContext> m_context;
    ContentPtr m_content;
    int m_generation = 0;

private:
    void startWhenReady();

    QVariant m_argument;
    DetailValues m_values;
    bool m_covered = false;
    bool m_navigationFree = true;
    bool m_loading = false;
    bool m_liked = false;
    bool m_complete = false;
    bool m_started = false;
};

}  // namespace nv
