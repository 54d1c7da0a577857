/* The floor of a guide import: a streaming expat pass over standard input
 * that only counts elements (and programme elements), as fast as the bytes
 * come. Prints "elements programmes".
 * usage: zcat guide.xml.gz | expat_count */
#include <expat.h>
#include <stdio.h>
#include <string.h>

struct counts {
    unsigned long long elements;
    unsigned long long programmes;
};

static void XMLCALL on_start(void* data, const XML_Char* name, const XML_Char** attributes)
{
    struct counts* c = data;
    (void)attributes;
    ++c->elements;
    if (strcmp(name, "programme") == 0)
        ++c->programmes;
}

int main(void)
{
    struct counts c = {0, 0};
    XML_Parser parser = XML_ParserCreate(NULL);
    if (!parser)
        return 1;
    XML_SetUserData(parser, &c);
    XML_SetStartElementHandler(parser, on_start);
    for (;;) {
        void* buf = XML_GetBuffer(parser, 1 << 16);
        if (!buf)
            return 1;
        const size_t n = fread(buf, 1, 1 << 16, stdin);
        const int last = n == 0;
        if (XML_ParseBuffer(parser, (int)n, last) == XML_STATUS_ERROR) {
            fprintf(stderr, "expat_count: %s at line %lu\n", XML_ErrorString(XML_GetErrorCode(parser)),
                    (unsigned long)XML_GetCurrentLineNumber(parser));
            XML_ParserFree(parser);
            return 1;
        }
        if (last)
            break;
    }
    XML_ParserFree(parser);
    printf("%llu %llu\n", c.elements, c.programmes);
    return 0;
}
