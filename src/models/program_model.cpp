/*
 * Builds guide programmes from JSON and reads their times. fromJson gathers the texts into Fields
 * and constructs the record in the same arena, where the constructor parses both timestamps. The
 * Qt overloads convert their input and join the same path.
 */
#include "models/program_model.h"
#include "models/field_reader.h"
#include "models/qt_json_build.h"

#include <charconv>

namespace nv {

ProgramModel::ProgramModel(const Fields& f)
    : m_f(f), m_start(parseTimestamp(f.startTimestamp.view())), m_stop(parseTimestamp(f.stopTimestamp.view()))
{
}

qint64 ProgramModel::parseTimestamp(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    qint64 value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check turns "12x" and
    // "1.5" into -1. It does accept a minus sign, hence the test for negative values.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0)
        return -1;
    return value;
}

qint64 ProgramModel::parseTimestamp(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return parseTimestamp(std::string_view(utf8.constData(), size_t(utf8.size())));
}

std::shared_ptr<ProgramModel> ProgramModel::fromJson(const JsonFields& json, RecordArena& arena)
{
    FieldReader r(json, arena);
    Fields f;
    f.id = r.textForm("id");
    f.title = orUnknown(r.textFormOr("title", literal("Unknown")));
    f.startTimestamp = r.textForm("start_timestamp");
    f.stopTimestamp = r.textForm("stop_timestamp");
    const JsonValue& description = r.raw("description");
    // A number or null here refuses the whole record, while an empty string passes.
    if (!description.isString())
        return {};
    f.description = arena.intern(description.text);
    f.hasArchive = r.textForm("has_archive") == "1";
    return arena.make<ProgramModel>(f);
}

std::shared_ptr<ProgramModel> ProgramModel::fromJson(const QJsonObject& json)
{
    return fromQtJsonObject<ProgramModel>(json);
}

}  // namespace nv
