#pragma once
#include "views/widgets/track_choices.h"
#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace nv {

// The rows of a track dialog (audio or subtitles): one per choice, with the
// label the dialog shows and which one the engine plays now. The overlay
// owns one per kind and fills it when the dialog opens.
class TrackChoicesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by PlayerControlBarController")
    Q_PROPERTY(bool empty READ isEmpty NOTIFY choicesChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY choicesChanged)
    Q_PROPERTY(int dialogHeight READ dialogHeight NOTIFY choicesChanged)
    Q_PROPERTY(int count READ count NOTIFY choicesChanged)

public:
    enum Role { TrackIdRole = Qt::UserRole + 1, LabelRole };

    using QAbstractListModel::QAbstractListModel;

    // The choices and the labels for the pseudo tracks and unnamed ones.
    void setChoices(const TrackChoices& choices, const QString& offText, const QString& autoText,
                    const QString& unknownText);

    bool isEmpty() const { return m_choices.isEmpty(); }
    int selectedIndex() const { return m_choices.selectedIndex; }
    int dialogHeight() const { return m_choices.dialogHeight; }
    int count() const { return int(m_choices.choices.size()); }
    Q_INVOKABLE QString trackIdAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void choicesChanged();

private:
    TrackChoices m_choices;
    QStringList m_labels;
};

}  // namespace nv
