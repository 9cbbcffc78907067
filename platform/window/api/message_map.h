// Message maps: a class lists the messages it handles between BEGIN_MESSAGE_MAP and
// END_MESSAGE_MAP, and the layer's dispatch walks that list, then the base class's.
// Each entry carries a small function that unpacks the message's parameters and calls the
// handler with the signature the platform gives that message. Only the entries the
// program uses exist.
#pragma once

#include "win_constants.h"

class CCmdTarget;

using AFX_PMSG_THUNK = LRESULT (*)(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage; // WM_COMMAND for a command or a control notification
    UINT nCode;    // notification code of a WM_COMMAND entry
    UINT nID;      // control or command id of a WM_COMMAND entry
    AFX_PMSG_THUNK pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Something that can receive messages and commands through a message map.
class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;
    virtual const AFX_MSGMAP* GetMessageMap() const;
    // Runs the handler of a command or notification; FALSE when no map entry takes it.
    virtual BOOL OnCmdMsg(UINT nID, int nCode);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
};

// The first entry of the map chain starting at pMap that matches, or null.
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* pMap, UINT nMessage, UINT nCode, UINT nID);

#define DECLARE_MESSAGE_MAP()                      \
protected:                                         \
    static const AFX_MSGMAP* GetThisMessageMap();  \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                       \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                  \
    {                                                                                \
        using ThisClass [[maybe_unused]] = theClass;                                 \
        using TheBaseClass = baseClass;                                              \
        static const AFX_MSGMAP_ENTRY messageEntries[] = {

#define END_MESSAGE_MAP()                                                           \
        { 0, 0, 0, nullptr } };                                                     \
        static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, messageEntries}; \
        return &messageMap;                                                         \
    }

#define AFX_MSG_ENTRY(message, call)                                                \
    {message, 0, 0, [](CCmdTarget* pTarget, [[maybe_unused]] WPARAM wParam,         \
                       [[maybe_unused]] LPARAM lParam) -> LRESULT {                  \
         auto* pThis = static_cast<ThisClass*>(pTarget);                            \
         call;                                                                      \
     }},

#define ON_WM_PAINT() AFX_MSG_ENTRY(WM_PAINT, pThis->OnPaint(); return 0)
#define ON_WM_SYSCOMMAND() \
    AFX_MSG_ENTRY(WM_SYSCOMMAND, pThis->OnSysCommand(static_cast<UINT>(wParam), lParam); return 0)
#define ON_WM_QUERYDRAGICON() \
    AFX_MSG_ENTRY(WM_QUERYDRAGICON, return reinterpret_cast<LRESULT>(pThis->OnQueryDragIcon()))
#define ON_WM_MOUSEMOVE()                                                                     \
    AFX_MSG_ENTRY(WM_MOUSEMOVE, pThis->OnMouseMove(static_cast<UINT>(wParam),                  \
                                                   CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))); \
                  return 0)
#define ON_WM_LBUTTONDOWN()                                                                   \
    AFX_MSG_ENTRY(WM_LBUTTONDOWN, pThis->OnLButtonDown(static_cast<UINT>(wParam),              \
                                                       CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))); \
                  return 0)
#define ON_WM_LBUTTONUP()                                                                     \
    AFX_MSG_ENTRY(WM_LBUTTONUP, pThis->OnLButtonUp(static_cast<UINT>(wParam),                  \
                                                   CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))); \
                  return 0)
#define ON_WM_DRAWITEM()                                                                      \
    AFX_MSG_ENTRY(WM_DRAWITEM, pThis->OnDrawItem(static_cast<int>(wParam),                     \
                                                 reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)); \
                  return 0)

// A command or control notification: WM_COMMAND with this code from this id.
#define ON_CONTROL(code, id, memberFxn)                                            \
    {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id),                    \
     [](CCmdTarget* pTarget, WPARAM, LPARAM) -> LRESULT {                           \
         (static_cast<ThisClass*>(pTarget)->*(memberFxn))();                        \
         return 0;                                                                  \
     }},
#define ON_COMMAND(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
