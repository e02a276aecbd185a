<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CommandLine</name>
    <message>
        <source>Print the list text of every profile in %1, one a line, in the list&apos;s order, and end, without a window.</source>
        <translation>按列表顺序逐行输出 %1 中每个个人资料的列表文字，然后结束，不打开窗口。</translation>
    </message>
    <message>
        <source>--list and --export-pdf exclude each other</source>
        <translation>--list 与 --export-pdf 不能同时使用</translation>
    </message>
    <message>
        <source>no profile &apos;%1&apos;; the closest: %2</source>
        <extracomment>A --profile text that names no profile. %1 is that text; %2 the list texts of up to three profiles whose names come closest, each in quotes, the closest first.</extracomment>
        <translation>没有个人资料“%1”；最接近的是：%2</translation>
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
