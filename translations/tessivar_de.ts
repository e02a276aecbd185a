<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>FileErrorText</name>
    <message>
        <source>it is not a PDF, and a PDF replaces only a PDF</source>
        <translation>es ist kein PDF, und ein PDF ersetzt nur ein PDF</translation>
    </message>
    <message>
        <source>it is one of the program&apos;s own files</source>
        <translation>es ist eine der eigenen Dateien des Programms</translation>
    </message>
</context>
<context>
    <name>ReadingOutput</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
</TS>
