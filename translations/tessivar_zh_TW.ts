<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>CommandLine</name>
    <message>
        <source>Print the list text of every profile in %1, one a line, in the list&apos;s order, and end, without a window.</source>
        <translation>依清單順序逐行輸出 %1 中每個個人資料的清單文字，然後結束，不開啟視窗。</translation>
    </message>
    <message>
        <source>--list and --export-pdf exclude each other</source>
        <translation>--list 與 --export-pdf 不能同時使用</translation>
    </message>
    <message>
        <source>no profile &apos;%1&apos;; the closest: %2</source>
        <extracomment>A --profile text that names no profile. %1 is that text; %2 the list texts of up to three profiles whose names come closest, each in quotes, the closest first.</extracomment>
        <translation>沒有個人資料「%1」；最接近的是：%2</translation>
    </message>
</context>
<context>
    <name>SavedLine</name>
    <message>
        <source>Saved to %1</source>
        <extracomment>%1 is the full path of the PDF file just written.</extracomment>
        <translation>已儲存至 %1</translation>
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
