/*
 * Converts stored guide programmes into the screens' programme models by way of the JSON form that
 * ProgramModel::fromJson() reads.
 */
#include "guide/program_adapter.h"
#include <QJsonObject>

namespace nv::guide {

ProgramPtr toProgramModel(const GuideProgramme& p, bool hasArchive)
{
    // Base64 is plain ASCII, so fromLatin1() loses nothing: "News" becomes "TmV3cw==".
    const QString title = p.title.isEmpty() ? QString() : QString::fromLatin1(p.title.toUtf8().toBase64());
    return ProgramModel::fromJson(QJsonObject{
        {QStringLiteral("id"), QString::number(p.id)},
        {QStringLiteral("title"), title},
        {QStringLiteral("start_timestamp"), QString::number(p.start)},
        {QStringLiteral("stop_timestamp"), QString::number(p.stop)},
        {QStringLiteral("description"), QString::fromLatin1(p.description.toUtf8().toBase64())},
        {QStringLiteral("has_archive"), hasArchive ? 1 : 0},
    });
}

ProgramGuide toProgramGuide(const QList<GuideProgramme>& programmes, qint64 now)
{
    ProgramGuide guide;
    if (programmes.isEmpty())
        return guide;
    ProgramList list;
    list.reserve(programmes.size());
    for (const GuideProgramme& p : programmes) {
        ProgramPtr m = toProgramModel(p);
        // A programme that gives no model is left out, so the list can be shorter than the input.
        if (!m)
            continue;
        // Where programmes overlap, the first one on air wins. This comes before the append, which
        // moves the pointer away.
        if (!guide.currentProgram && m->isOnAir(now))
            guide.currentProgram = m;
        list.append(std::move(m));
    }
    guide.programs = std::move(list);
    return guide;
}

}  // namespace nv::guide
