/*
 * Lets benchmarks read whole files, count bytes and sample resident memory; a failed read comes
 * back as an empty array or zero.
 */
#pragma once
#include <QByteArray>
#include <QFile>
#include <cstdio>
#include <cstring>
#include <string>

namespace nv::bench {

inline QByteArray readFile(const char* path)
{
    QFile f(QString::fromUtf8(path));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline size_t countByte(const QByteArray& bytes, char c)
{
    size_t n = 0;
    const char* p = bytes.constData();
    const char* end = p + bytes.size();
    // memchr returns null once no match is left, ending the loop; stepping past each hit keeps it
    // from being counted twice.
    while ((p = static_cast<const char*>(std::memchr(p, c, size_t(end - p))))) {
        ++n;
        ++p;
    }
    return n;
}

// Resident set size in bytes.
inline long residentBytes()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * 4096;
}

}  // namespace nv::bench
