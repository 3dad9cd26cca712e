/*
 * Flattens a built-in table of releases into the text lines of the change history. The lines come
 * out in table order and nothing sorts them, so a new release belongs at the top of the array.
 */
#include "ReleaseNotes.h"

namespace {

struct Release {
    const char *header;
    QStringList items;
    // Set per entry by hand: the first three releases follow one another without a gap, and from
    // the fourth on each has a spacer line above its header.
    bool blankBefore; // the older groups are set apart by a blank line
};

} // namespace

QStringList releaseNotesLines() {
    // The braces fill header, items and blankBefore by position, so the order of the struct's
    // fields must match these entries.
    const Release releases[] = {
        {"20220525-Version-9.0.2022.0520",
         {"运动员注册资料录入增加身份证号码校验提示", "赛事报名名单导出支持按代表队分页",
          "首页待办事项增加骨龄采集提醒", "人脸识别比对结果显示相似度",
          "修正部分机构登录后标题显示不完整的问题"},
         false},
        {"20220518-Version-9.0.2022.0518",
         {"成绩发布增加撤回确认", "裁判员选派名单增加联系电话列", "教练员审核增加批量审核",
          "修正注册统计查询按年度筛选不准确的问题"},
         false},
        {"20220506-Version-9.0.2022.0506",
         {"赛事编排增加分组秩序单打印", "运动员照片上传前自动裁剪", "注册单位参数增加枪支单位设置",
          "修正赛事规程文档下载失败的问题"},
         false},
        {"20220430-Version-9.0.2022.0430",
         {"新增现场成绩录入界面", "成绩单据支持按项目批量导入", "通知文档增加附件预览",
          "优化大名单查询速度"},
         true},
        {"20220428-Version-9.0.2022.0428",
         {"运动员参赛身份验证增加身份证读卡", "团体总分统计增加按组别汇总",
          "修正奖牌榜并列名次显示", "个人中心增加更换机构功能"},
         true},
        {"20220426-Version-9.0.2022.0426",
         {"报名统计表增加导出Excel", "裁判员注册增加等级证书照片", "训练计划增加按周复制",
          "修正兼项报名检查遗漏的问题"},
         true},
        {"20220425-Version-9.0.2022.0425",
         {"登录界面增加记住密码", "首页增加快捷功能按钮", "修正报表窗口位置不随主窗口移动",
          "优化网络超时提示"},
         true},
        {"20220423-Version-9.0.2022.0423",
         {"运动员申报增加退回原因", "体校参数增加课程设置", "成绩导入支持分段成绩",
          "修正部分报表中文乱码的问题"},
         true},
        {"20220420-Version-9.0.2022.0420",
         {"LED大屏增加滚动显示设置", "赛事报名增加配对项目", "注册审批表增加打印预览",
          "修正指纹采集后界面无响应的问题"},
         true},
        {"20220418-Version-9.0.2022.0419",
         {"新增运动员骨龄采集", "教练员带训记录增加导入", "修正注册年度切换后列表未刷新",
          "优化报表生成速度"},
         true},
        {"20220416-Version-9.0.2022.0416",
         {"新增黑白名单导入", "裁判员积分增加查询", "修正自动更新后版本号未保存的问题"},
         true},
        {"20220412-Version-9.0.2022.0412",
         {"云终端第一版发布", "支持运动员、教练员、裁判员注册及审批", "支持赛事报名及成绩查询"},
         true},
    };
    QStringList lines;
    for (const Release &release : releases) {
        // The spacer is a line holding one space, not an empty string; code that looks for blank
        // lines has to trim first.
        if (release.blankBefore)
            lines << QStringLiteral(" ");
        lines << QString::fromUtf8(release.header);
        // Numbering starts again at 1 under each header, so items carry no number of their own in
        // the table: the first item of a release is shown as "1、" followed by its text.
        int number = 1;
        for (const QString &item : release.items)
            lines << QString::number(number++) + QStringLiteral("、") + item;
    }
    // The list ends with one more spacer line, whatever the last release's flag says.
    lines << QStringLiteral(" ");
    return lines;
}
