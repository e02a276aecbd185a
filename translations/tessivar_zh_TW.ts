<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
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
<context>
    <name>TValidatingEdit</name>
    <message>
        <source>The name is too long: it takes %1 bytes, and a name may take at most %2. Each letter beyond those of Western Europe takes two to four bytes.</source>
        <extracomment>%1 the bytes the name takes in the file, %2 the most a name may take.</extracomment>
        <translation>姓名太長：佔用 %1 個位元組，而姓名最多只能佔用 %2 個位元組。西歐字母以外的每個字元佔用兩到四個位元組。</translation>
    </message>
</context>
</TS>
