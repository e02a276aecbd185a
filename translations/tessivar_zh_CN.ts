<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TValidatingEdit</name>
    <message>
        <source>The name is too long: it takes %1 bytes, and a name may take at most %2. Each letter beyond those of Western Europe takes two to four bytes.</source>
        <extracomment>%1 the bytes the name takes in the file, %2 the most a name may take.</extracomment>
        <translation>姓名太长：占用 %1 个字节，而姓名最多只能占用 %2 个字节。西欧字母以外的每个字符占用两到四个字节。</translation>
    </message>
</context>
</TS>
