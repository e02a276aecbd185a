<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>FileErrorText</name>
    <message>
        <source>it is not a PDF, and a PDF replaces only a PDF</source>
        <translation>它不是 PDF，而 PDF 只能取代 PDF</translation>
    </message>
    <message>
        <source>it is one of the program&apos;s own files</source>
        <translation>它是本程式自己的檔案之一</translation>
    </message>
</context>
<context>
    <name>ReadingOutput</name>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
</context>
</TS>
