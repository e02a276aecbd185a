<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FileErrorText</name>
    <message>
        <source>it is not a PDF, and a PDF replaces only a PDF</source>
        <translation>它不是 PDF，而 PDF 只能替换 PDF</translation>
    </message>
    <message>
        <source>it is one of the program&apos;s own files</source>
        <translation>它是本程序自己的文件之一</translation>
    </message>
</context>
<context>
    <name>ReadingOutput</name>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
</context>
<context>
    <name>SavedLine</name>
    <message>
        <source>Saved to %1</source>
        <extracomment>%1 is the full path of the PDF file just written.</extracomment>
        <translation>已保存到 %1</translation>
    </message>
</context>
<context>
    <name>SectorButton</name>
    <message>
        <source>%1, %2</source>
        <extracomment>A direction button of the house reading as a screen reader names it: %1 is the sector (Prosperity, Spook, ...), %2 &quot;good&quot; or &quot;bad&quot;.</extracomment>
        <translation>%1，%2</translation>
    </message>
</context>
</TS>
