<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
