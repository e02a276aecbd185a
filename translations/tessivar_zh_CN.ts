<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CommandLine</name>
    <message>
        <source>With --export-pdf: write the reading of the home named NAME, kept beside %1, for each profile (or each that --profile names), or with --household for the household.</source>
        <translation>与 --export-pdf 一起使用：为每个档案（或 --profile 指定的每个档案）写出保存在 %1 旁、名为 NAME 的住宅的解读；与 --household 一起时写出家庭的解读。</translation>
    </message>
    <message>
        <source>With --export-pdf: the reading of a home stored nowhere, whose main door faces DEGREES (0 up to 360, one decimal), as a compass reads it standing inside the door.</source>
        <translation>与 --export-pdf 一起使用：不保存的住宅的解读，其大门朝向 DEGREES 度（0 至小于 360，一位小数），即站在门内用罗盘读出的度数。</translation>
    </message>
    <message>
        <source>With --facing: draw the chart over the floor plan FILE (PNG, JPEG or the first page of a PDF), which is only read.</source>
        <translation>与 --facing 一起使用：把方位图画在平面图 FILE（PNG、JPEG 或 PDF 的第一页）上，该文件只被读取。</translation>
    </message>
    <message>
        <source>With --plan: the side of the plan whose wall holds the main door: top, right, bottom (the default) or left.</source>
        <translation>与 --plan 一起使用：大门所在墙位于平面图的哪一边：top（上）、right（右）、bottom（下，默认）或 left（左）。</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 需要 %2</translation>
    </message>
    <message>
        <source>%1 and %2 exclude each other</source>
        <translation>%1 与 %2 互相排斥</translation>
    </message>
    <message>
        <source>the bearing &apos;%1&apos; is not a number of degrees from 0 up to (not including) 360 with one decimal at most</source>
        <extracomment>%1 is the value given to --facing.</extracomment>
        <translation>方位“%1”不是 0 至小于 360、最多一位小数的度数</translation>
    </message>
    <message>
        <source>--plan-door takes top, right, bottom or left, not &apos;%1&apos;</source>
        <extracomment>top, right, bottom and left are the option&apos;s values, not to be translated.</extracomment>
        <translation>--plan-door 只接受 top、right、bottom 或 left，而不是“%1”</translation>
    </message>
    <message>
        <source>%1 is the homes file itself</source>
        <extracomment>%1 is the path given to --export-pdf.</extracomment>
        <translation>%1 就是住宅文件本身</translation>
    </message>
    <message>
        <source>%1 is damaged, or not a homes file; it is left as it is</source>
        <extracomment>%1 is the homes file&apos;s path.</extracomment>
        <translation>%1 已损坏或不是住宅文件；保持原样</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>no home &apos;%1&apos; in %2</source>
        <extracomment>%1 is the name given to --home, %2 the homes file&apos;s path.</extracomment>
        <translation>%2 中没有住宅“%1”</translation>
    </message>
</context>
<context>
    <name>Direction</name>
    <message>
        <source>North West</source>
        <translation>西北</translation>
    </message>
    <message>
        <source>North</source>
        <translation>北</translation>
    </message>
    <message>
        <source>North East</source>
        <translation>东北</translation>
    </message>
    <message>
        <source>West</source>
        <translation>西</translation>
    </message>
    <message>
        <source>East</source>
        <translation>东</translation>
    </message>
    <message>
        <source>South West</source>
        <translation>西南</translation>
    </message>
    <message>
        <source>South</source>
        <translation>南</translation>
    </message>
    <message>
        <source>South East</source>
        <translation>东南</translation>
    </message>
</context>
<context>
    <name>Elements</name>
    <message>
        <source>Water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>土</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>火</translation>
    </message>
</context>
<context>
    <name>Group</name>
    <message>
        <source>East</source>
        <translation>东</translation>
    </message>
    <message>
        <source>West</source>
        <translation>西</translation>
    </message>
</context>
<context>
    <name>HomeReading</name>
    <message>
        <source>The house faces %1 and sits %2: a %3 (%4) house of the %5 group.</source>
        <extracomment>%1 the facing direction, %2 the sitting direction, %3 and %4 the house&apos;s trigram and number, %5 its group (East or West).</extracomment>
        <translation>房屋朝%1，坐%2：%3宅（%4），属%5四宅。</translation>
    </message>
    <message>
        <source>The bearing is within 3 degrees of %1: facing %1, the house would sit %2, a %3 (%4) house of the %5 group.</source>
        <extracomment>%1 is the neighbouring facing direction; %2 the sitting direction of such a house; %3 and %4 its trigram and number; %5 its group.</extracomment>
        <translation>方位距%1不到 3 度：若朝%1，房屋则坐%2，为%3宅（%4），属%5四宅。</translation>
    </message>
    <message>
        <source>%1: no chart (kua %2), so no group.</source>
        <translation>%1：无命盘（命卦 %2），故无所属。</translation>
    </message>
    <message>
        <source>%1: %2 group, as the house.</source>
        <translation>%1：%2四命，与房屋相同。</translation>
    </message>
    <message>
        <source>%1: %2 group; the house is of the %3 group.</source>
        <translation>%1：%2四命；房屋属%3四宅。</translation>
    </message>
    <message>
        <source>The main door faces %1: %2, %3.</source>
        <extracomment>%1 is a direction, %2 the reader&apos;s sector there, %3 &quot;good&quot; or &quot;bad&quot;.</extracomment>
        <translation>大门朝%1：%2，%3。</translation>
    </message>
    <message>
        <source>House: %1</source>
        <translation>宅：%1</translation>
    </message>
    <message>
        <source>%1: the house&apos;s %2 sector.</source>
        <translation>%1：房屋的%2方。</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1: the house&apos;s %2 sector; for %3, %4, %5.</source>
        <extracomment>%1 a direction, %2 the house&apos;s sector there, %3 a person&apos;s name, %4 and %5 that person&apos;s sector there and &quot;good&quot; or &quot;bad&quot;.</extracomment>
        <translation>%1：房屋的%2方；对%3而言为%4，%5。</translation>
    </message>
    <message>
        <source>good for %1 of %2</source>
        <translation>对 %2 人中的 %1 人吉</translation>
    </message>
    <message>
        <source>%1: the house&apos;s %2 sector; good for %3 of %4 members.</source>
        <translation>%1：房屋的%2方；对 %4 名成员中的 %3 名为吉。</translation>
    </message>
    <message>
        <source>Home Reading</source>
        <translation>住宅解读</translation>
    </message>
    <message>
        <source>Main door facing %1 degrees (magnetic)</source>
        <extracomment>%1 a compass bearing in degrees such as 45.5.</extracomment>
        <translation>大门朝向 %1 度（磁北）</translation>
    </message>
    <message>
        <source>Home Reading: %1</source>
        <translation>住宅解读：%1</translation>
    </message>
    <message>
        <source>%1: main door facing %2 degrees (magnetic)</source>
        <extracomment>%1 a home&apos;s name, %2 a compass bearing in degrees such as 45.5.</extracomment>
        <translation>%1：大门朝向 %2 度（磁北）</translation>
    </message>
</context>
<context>
    <name>Placement</name>
    <message>
        <source>Main door</source>
        <translation>大门</translation>
    </message>
    <message>
        <source>Bed and bedroom</source>
        <translation>床和卧室</translation>
    </message>
    <message>
        <source>Desk</source>
        <translation>书桌</translation>
    </message>
    <message>
        <source>Dining table</source>
        <translation>餐桌</translation>
    </message>
    <message>
        <source>Altar</source>
        <translation>神台</translation>
    </message>
    <message>
        <source>Kitchen</source>
        <translation>厨房</translation>
    </message>
    <message>
        <source>The sector texts name a good sector and a bad one for the kitchen; both are given, the good one first.</source>
        <translation>各方位的说明把厨房同时归于一个吉方和一个凶方；两者都列在这里，吉方在前。</translation>
    </message>
    <message>
        <source>Storeroom and toilet</source>
        <translation>储藏室和厕所</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A direction (%1) and the sector it holds (%2), e.g. &quot;North East (Prosperity)&quot;.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An item (%1) and the directions that suit it (%2).</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>What goes where:</source>
        <translation>各物宜放何处：</translation>
    </message>
    <message>
        <source>%1: East group, element %2</source>
        <extracomment>The trigram and kua (%1, e.g. &quot;Kan (1)&quot;) and the kua&apos;s element (%2).</extracomment>
        <translation>%1：东四命，五行属%2</translation>
    </message>
    <message>
        <source>%1: West group, element %2</source>
        <extracomment>The trigram and kua (%1, e.g. &quot;Kun (2)&quot;) and the kua&apos;s element (%2).</extracomment>
        <translation>%1：西四命，五行属%2</translation>
    </message>
</context>
<context>
    <name>PlanChart</name>
    <message>
        <source>N</source>
        <extracomment>The letter by the North arrow over a plan.</extracomment>
        <translation>北</translation>
    </message>
</context>
<context>
    <name>PlanImage</name>
    <message>
        <source>The plan %1 could not be read: it is no PNG or JPEG picture and no PDF.</source>
        <extracomment>%1 is the plan&apos;s file name.</extracomment>
        <translation>无法读取平面图 %1：它既不是 PNG 或 JPEG 图片，也不是 PDF。</translation>
    </message>
    <message>
        <source>The plan %1 could not be read: %2</source>
        <extracomment>%1 is the plan&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>无法读取平面图 %1：%2</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <source>%1, %2</source>
        <extracomment>A list: %1 the items before, %2 the next one.</extracomment>
        <translation>%1、%2</translation>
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
    <name>Sector</name>
    <message>
        <source>Prosperity</source>
        <translation>生气</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>天医</translation>
    </message>
    <message>
        <source>Longevity</source>
        <translation>延年</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>伏位</translation>
    </message>
    <message>
        <source>Disaster</source>
        <translation>祸害</translation>
    </message>
    <message>
        <source>Spook</source>
        <translation>五鬼</translation>
    </message>
    <message>
        <source>Irritation</source>
        <translation>六煞</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>绝命</translation>
    </message>
    <message>
        <source>good</source>
        <translation>吉</translation>
    </message>
    <message>
        <source>bad</source>
        <translation>凶</translation>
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
        <translation>姓名太长：占用 %1 个字节，而姓名最多只能占用 %2 个字节。西欧字母以外的每个字符占用两到四个字节。</translation>
    </message>
</context>
<context>
    <name>Trigram</name>
    <message>
        <source>Kan</source>
        <translation>坎</translation>
    </message>
    <message>
        <source>Kun</source>
        <translation>坤</translation>
    </message>
    <message>
        <source>Chen</source>
        <translation>震</translation>
    </message>
    <message>
        <source>Xun</source>
        <translation>巽</translation>
    </message>
    <message>
        <source>Qian</source>
        <translation>乾</translation>
    </message>
    <message>
        <source>Dui</source>
        <translation>兑</translation>
    </message>
    <message>
        <source>Gen</source>
        <translation>艮</translation>
    </message>
    <message>
        <source>Li</source>
        <translation>离</translation>
    </message>
</context>
<context>
    <name>tessivar::THomeDialog</name>
    <message>
        <source>top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Home Reading</source>
        <translation>住宅解读</translation>
    </message>
    <message>
        <source>&amp;Homes:</source>
        <translation>住宅(&amp;H)：</translation>
    </message>
    <message>
        <source>Homes</source>
        <translation>住宅</translation>
    </message>
    <message>
        <source>&amp;New Home</source>
        <translation>新建住宅(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Remove Home</source>
        <translation>删除住宅(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名称(&amp;M)：</translation>
    </message>
    <message>
        <source>0 to 359.9</source>
        <translation>0 至 359.9</translation>
    </message>
    <message>
        <source>The compass bearing of the main door, standing inside it and looking out, in degrees</source>
        <translation>站在大门内向外看时罗盘读出的大门方位（度）</translation>
    </message>
    <message>
        <source>Main door &amp;faces (degrees):</source>
        <translation>大门朝向（度）(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Plan…</source>
        <translation>平面图(&amp;P)…</translation>
    </message>
    <message>
        <source>N&amp;o Plan</source>
        <translation>不用平面图(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Door on the plan&apos;s side:</source>
        <translation>大门在平面图的哪一边(&amp;D)：</translation>
    </message>
    <message>
        <source>&amp;Save Home</source>
        <translation>保存住宅(&amp;S)</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>方位</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>解读</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Choose a Floor Plan</source>
        <translation>选择平面图</translation>
    </message>
    <message>
        <source>Floor plans (*.png *.jpg *.jpeg *.pdf *.PNG *.JPG *.JPEG *.PDF)</source>
        <translation>平面图 (*.png *.jpg *.jpeg *.pdf *.PNG *.JPG *.JPEG *.PDF)</translation>
    </message>
    <message>
        <source>The plan is copied beside the profiles when the home is saved.</source>
        <translation>保存住宅时，平面图会复制到档案旁。</translation>
    </message>
    <message>
        <source>Type the compass bearing of the main door: stand inside the door, look out, and read the degrees (0 up to 360).</source>
        <translation>请输入大门的罗盘方位：站在门内向外看，读出度数（0 至小于 360）。</translation>
    </message>
    <message>
        <source>The homes file that was there is kept as %1.</source>
        <extracomment>%1 is a file&apos;s full path.</extracomment>
        <translation>原有的住宅文件已保留为 %1。</translation>
    </message>
    <message>
        <source>The homes could not be saved: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>无法保存住宅：%1</translation>
    </message>
    <message>
        <source>Give the home a name.</source>
        <translation>请为住宅命名。</translation>
    </message>
    <message>
        <source>The bearing must be a number of degrees from 0 up to 360 (not 360), with one decimal at most.</source>
        <translation>方位必须是 0 至小于 360 的度数，最多一位小数。</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>名称太长。</translation>
    </message>
    <message>
        <source>There is a home named %1 already.</source>
        <extracomment>%1 is a home&apos;s name.</extracomment>
        <translation>已有名为 %1 的住宅。</translation>
    </message>
    <message>
        <source>The plan could not be copied beside the profiles: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>无法把平面图复制到档案旁：%1</translation>
    </message>
    <message>
        <source>Do you want to remove the home %1?</source>
        <extracomment>%1 is a home&apos;s name.</extracomment>
        <translation>要删除住宅 %1 吗？</translation>
    </message>
    <message>
        <source>The homes file %1 is damaged, or not one this program writes, so its homes are not shown. The profiles are not touched; the next home saved keeps that file as a backup beside it.</source>
        <extracomment>%1 is the homes file&apos;s full path.</extracomment>
        <translation>住宅文件 %1 已损坏，或不是本程序写的，因此不显示其中的住宅。档案不受影响；下次保存住宅时，该文件会作为备份保留在旁边。</translation>
    </message>
    <message>
        <source>The homes file %1 could not be read: %2</source>
        <extracomment>%1 is the homes file&apos;s full path, %2 the system&apos;s reason.</extracomment>
        <translation>无法读取住宅文件 %1：%2</translation>
    </message>
</context>
<context>
    <name>tessivar::THouseholdDialog</name>
    <message>
        <source>Home Reading…</source>
        <translation>住宅解读…</translation>
    </message>
</context>
<context>
    <name>tessivar::TPlanView</name>
    <message>
        <source>Plan with the chart</source>
        <translation>带方位图的平面图</translation>
    </message>
    <message>
        <source>North is %1 degrees clockwise from the plan&apos;s top; the main door looks out at %2 degrees. Arrow keys turn the chart, Control and the arrow keys move its centre.</source>
        <extracomment>%1 and %2 are angles in whole degrees.</extracomment>
        <translation>北方位于平面图上方顺时针 %1 度处；大门朝向 %2 度。方向键旋转方位图，Ctrl 加方向键移动其中心。</translation>
    </message>
</context>
</TS>
